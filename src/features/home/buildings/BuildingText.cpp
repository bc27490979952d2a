/*
 * Turns building and research numbers into what the dialogs show. `ResearchEffect` reads the kind
 * of effect from the first entry of a research's effect array, and that kind decides which later
 * entries count. Kinds that need their own wording have a case in its switch; plain percentages
 * are looked up in `PercentEffects`. The helpers before it build the coloured text.
 */
#include "features/home/buildings/BuildingText.h"

#include "data/ids/BuildingType.h"
#include "data/ids/ResearchEffect.h"
#include "data/ids/ResourceType.h"
#include "data/tables/battle/SoldierDetailInfo.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/text/TextData.h"
#include "state/rules/battle/SoldierStats.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/TextStyle.h"

#include <variant>

namespace velmor::UIHelper {
namespace {

using Effect = velmor::ResearchEffect;
using TextData::getClientText;

/// A research that raises or lowers something by a percentage.
struct PercentEffect {
    Effect Kind;
    // Printed before the number, which is not negated itself: "-" with 5 reads as -5%.
    std::string_view Sign;
    // Either a fixed text or a resource, whose name then comes from its table.
    std::variant<Text, ResourceType> Subject;
};

// A kind that is missing both here and in the switch of `ResearchEffect` shows as empty text.
constexpr PercentEffect PercentEffects[] = {
    {Effect::EquipmentGoldCost, "-", Text::EquipmentUpgradeCost},
    {Effect::GoldProduction, "+", ResourceType::Gold},
    {Effect::FoodProduction, "+", ResourceType::Food},
    {Effect::PopulationGrowth, "+", ResourceType::Population},
    {Effect::PeasantProduction, "+", ResourceType::Peasant},
    {Effect::HorseProduction, "+", ResourceType::Horse},
    {Effect::ElephantProduction, "+", ResourceType::Elephant},
    {Effect::BowProduction, "+", ResourceType::Bow},
    {Effect::ShieldProduction, "+", ResourceType::Shield},
    {Effect::ShipProduction, "+", ResourceType::Ship},
    {Effect::ExploredLand, "+", Text::LandCleared},
    {Effect::WarehouseCapacity, "+", Text::StorageCapacity},
    {Effect::WarehouseSafe, "+", Text::SafeStorage},
    {Effect::JobTime, "-", Text::Time},
    {Effect::ResearchTime, "-", Text::Time},
    {Effect::SpyPoints, "+", Text::SpyPoints},
    {Effect::BuildingGoldCost, "-", ResourceType::Gold},
    {Effect::BuildingTime, "-", Text::Time},
    {Effect::RecruitFoodCost, "-", ResourceType::Food},
};

std::string PercentLine(std::string_view subject, std::string_view sign, int percent)
{
    return Format("{0}: {1}", subject, Colored(Format("{0}{1}%", sign, percent), TextColor::Enough));
}

std::string SubjectName(const PercentEffect& effect)
{
    if (const Text* text = std::get_if<Text>(&effect.Subject))
        return getClientText(*text);
    // The variant has just two alternatives, so after the check above this one must be held and
    // `get` cannot throw.
    return ResourceTypeInfo::Get(std::get<ResourceType>(effect.Subject)).Name;
}

std::string StatGain(Text stat, int gain)
{
    return Format("{0} {1}", getClientText(stat), Colored(Format("+{0}", gain), TextColor::Enough));
}

// The type and level together pick the row with the stats, while the name depends on the type
// alone. Each stat gets a line of its own because `StatLine` begins with a line break.
std::string SoldierLevelLines(int soldierType, int level)
{
    constexpr std::string_view StatLine = "\n<size=22>{0} {1}</size>";
    const SoldierDetailInfo& detail = SoldierDetailInfo::Get(DataHelper::FindSoldierDetailId(soldierType, level));
    return getClientText(Text::SoldierAtLevel, SoldierInfo::Get(soldierType).Name, level) +
           Format(StatLine, getClientText(Text::Attack), Colored(Format("{0}", detail.Dmg), TextColor::White)) +
           Format(StatLine, getClientText(Text::StatHealth), Colored(Format("{0}", detail.HP), TextColor::White));
}

} // namespace

Sprite GetBuildingImage(int type)
{
    return VelmorAssets::GetBuildingIcon(type);
}

// The distance from the first factory is added to the first material: the shield factory gives
// `Shield`, and a factory numbered 2 above it gives the resource 2 above `Shield`. A new factory
// has to extend both runs in step.
int FactoryResourceType(int buildingType)
{
    if (buildingType < BuildingType::ShieldFactory || buildingType > BuildingType::ShipFactory)
        return 0;
    // Factories and their materials are numbered in the same order.
    return buildingType - BuildingType::ShieldFactory + ResourceType::Shield;
}

std::string ResearchEffect(int researchId)
{
    const IntArray& effect = ResearchInfo::Get(researchId).Effect;
    switch (effect.at(0)) {
    // The gain is the third entry here, while the percentages use the second.
    case Effect::SoldierDamage:
        return StatGain(Text::Attack, effect.at(2));
    case Effect::SoldierHitPoints:
        return StatGain(Text::StatHealth, effect.at(2));
    // The second entry is the soldier type and the third the level.
    case Effect::SoldierLevel:
        return SoldierLevelLines(effect.at(1), effect.at(2));
    case Effect::UnlockFeature:
        return GameFeatureName(effect.at(1));
    case Effect::JobExperience:
        return PercentLine("Exp", "+", effect.at(1));
    // The number shown is one above the entry, so 2 reads as 3.
    case Effect::BaseCount:
        return getClientText(Text::BattleBases, effect.at(1) + 1);
    case Effect::GeneralTitle:
        return getClientText(Text::UnlocksGeneralTitle, GeneralTitleInfo::Get(effect.at(1)).Name);
    default:
        for (const PercentEffect& percent : PercentEffects)
            if (percent.Kind == effect.at(0))
                return PercentLine(SubjectName(percent), percent.Sign, effect.at(1));
        return {};
    }
}

} // namespace velmor::UIHelper
