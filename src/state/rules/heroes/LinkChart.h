#pragma once

#include <array>

namespace velmor {
struct HeroInfo;
}

namespace velmor::DataHelper {

/// A stat as the link chart adds it up, in this order: the table's figure, the growth of five rebirths, a lead (30 for
/// agility, soldiers and the hero's stronger side of strength and intelligence, 20 for the weaker), and the bond's
/// bonus.
struct ChartStat {
    float Base = 0;
    float Growth = 0;
    float Lead = 0;
    float Bond = 0;

    float Total() const { return Base + Growth + Lead + Bond; }
};

/// One axis of a chart: the stats that it weighs, a combination's bonus, and the full scale that it is drawn against.
struct ChartAxis {
    float Stats = 0;
    float Bonus = 0;
    float Scale = 1;

    float Share() const { return (Stats + Bonus) / Scale; }
};

/// The two charts of a hero's links tab, worked out from its table row alone.
struct LinkChart {
    ChartStat Strength, Agility, Intelligence, Soldiers;
    /// Strength, agility, intelligence, soldiers.
    std::array<ChartAxis, 4> Basic;
    /// Accuracy, tactic power, armour, strategy, evasion, tactic defence, healing, strategy defence.
    std::array<ChartAxis, 8> Detail;
};

LinkChart HeroLinkChart(const HeroInfo& info);

} // namespace velmor::DataHelper
