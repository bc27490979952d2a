#pragma once

#include <span>
#include <utility>
#include <vector>

namespace velmor {
struct GemInfo;
struct GeneralTitleInfo;
struct WarlordTitleInfo;

/// The highest of the generals' titles.
constexpr int TopGeneralTitle = 13;
} // namespace velmor

namespace velmor::DataHelper {

/// What a general's title adds to its holder's figures.
struct TitleBonus {
    int Strength = 0;
    int Intelligence = 0;
    int Soldiers = 0;
};

/// The top title grows with the warlord's own; every other raises each figure that it gives by the warlord's bonus.
TitleBonus GeneralTitleBonus(const WarlordTitleInfo& warlord, const GeneralTitleInfo& title);

/// Each figure of a gem's row, and the hero attribute that it raises.
std::span<const std::pair<int GemInfo::*, int>> GemEffects();

/// Adds a socketed gem's figures to attributes laid out as `HeroAttributes`; an unknown gem adds nothing.
void AddGemAttributes(int gemId, std::vector<int>& attributes);
/// Adds the bonuses of a whole set at its quality; a set or quality that the table lacks adds nothing.
void AddSetAttributes(int setKind, int quality, std::vector<int>& attributes);

} // namespace velmor::DataHelper
