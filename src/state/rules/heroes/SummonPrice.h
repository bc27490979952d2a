#pragma once

namespace velmor {
struct HeroInfo;
}

namespace velmor::DataHelper {

/// What summoning a hero costs in tickets: the hero's full price, and the player's first summon at a fifth of it,
/// rounded up. The summon tab shows it and the server checks the same figure.
struct SummonPrice {
    int Full = 0;
    bool First = false;

    int Tickets() const;
};

SummonPrice SummonHeroPrice(const HeroInfo& hero, bool firstSummon);

} // namespace velmor::DataHelper
