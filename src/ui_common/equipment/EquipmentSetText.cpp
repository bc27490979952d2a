/*
 * Writes the two texts of an equipment set: its member names, and the effects that the complete
 * set gives. Both SetEquipmentSet overloads find the set through the piece's Kind and share
 * MemberLines and SetEquipmentEffectInfo. They differ in how they decide which members count as
 * worn, which quality applies and whether a seal adds to the effects.
 */
#include "ui_common/equipment/EquipmentSetText.h"

#include "base/Strings.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesKindInfo.h"
#include "data/tables/equipment/ClothesSetInfo.h"
#include "data/text/TextData.h"
#include "engine/widgets/Label.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor::UIHelper {
namespace {

/// A seal strengthens all of these, but not the skill level.
constexpr std::pair<int ClothesSetInfo::*, Text> SetEffects[] = {
    {&ClothesSetInfo::MuuLuoc, Text::StatStratagems}, {&ClothesSetInfo::KhangMuuLuoc, Text::StatStratagemDefense},
    {&ClothesSetInfo::ChienPhap, Text::StatTactics},  {&ClothesSetInfo::KhangChienPhap, Text::StatTacticDefense},
    {&ClothesSetInfo::NeTranh, Text::StatEvasion},    {&ClothesSetInfo::ChinhXac, Text::StatAccuracy},
    {&ClothesSetInfo::GiapChien, Text::StatMelee},    {&ClothesSetInfo::SinhLuc, Text::StatHealth},
};

// With value 50 and no seal the line ends in "+50"; from 1 percent on, the seal's part follows in
// brackets as "(+n)", and the 50 itself stays unchanged.
std::string EffectLine(Text word, int value, int sealBonusPercent)
{
    const std::string line = Format("{0} +{1}", TextData::getClientText(word), value);
    return sealBonusPercent < 1 ? line : Format("{0}(+{1})", line, DataHelper::SealBonus(value, sealBonusPercent));
}

// Members that are not worn get the inactive colour inside the quality colour that wraps the whole
// list, so worn names are left with the quality colour.
template <class IsWorn>
std::string MemberLines(const ClothesKindInfo& set, int quality, IsWorn isWorn)
{
    std::vector<std::string> lines;
    for (const int id : set.Set) {
        const std::string& name = ClothesInfo::Get(id).Name;
        lines.push_back(isWorn(id) ? name : Colored(name, TextColor::Inactive));
    }
    return InQualityColor(Join(lines, "\n"), quality);
}

} // namespace

std::string SetEquipmentEffectInfo(int setId, int quality, int sealBonusPercent)
{
    const ClothesSetInfo& set = ClothesSetInfo::Get(ClothesSetInfo::Key(setId, quality));
    std::vector<std::string> lines;
    // The skill level passes 0 percent, which keeps the seal's part off its line.
    if (set.KyNang > 0)
        lines.push_back(EffectLine(Text::StatSkill, set.KyNang, 0));
    // Lines follow the order of SetEffects, and an effect of zero or less gets none, so a set
    // without effects yields an empty string.
    for (const auto& [field, word] : SetEffects)
        if (set.*field > 0)
            lines.push_back(EffectLine(word, set.*field, sealBonusPercent));
    return Join(lines, "\n");
}

void SetEquipmentSet(const Label& label, const Label& effect, const ClothesInfo& info, int setQuality)
{
    const ClothesKindInfo& set = ClothesKindInfo::Get(info.Kind);
    // Only the piece itself counts as worn, and the effects stay in the inactive colour.
    label.SetText(MemberLines(set, setQuality, [&](int id) { return id == info.id; }));
    effect.SetText(Colored(SetEquipmentEffectInfo(set.id, setQuality, 0), TextColor::Inactive));
}

void SetEquipmentSet(const Label& label, const Label& effect, const Equipment& equipment, EquipmentList& setEquips)
{
    const ClothesKindInfo& set = ClothesKindInfo::Get(equipment.EquipmentInfo().Kind);
    // IsReadable is tested first, so EquipmentInfo is not called on an unreadable piece. The
    // caller's own list shrinks here.
    std::erase_if(setEquips, [&](const Ref<Equipment>& piece) {
        return !piece->IsReadable() || piece->EquipmentInfo().Kind != set.id;
    });
    std::ranges::stable_sort(setEquips, {}, &Equipment::Quality);

    // After the ascending sort the front piece has the lowest quality: pieces of quality 3, 1 and
    // 2 make a set of quality 1. If the filter left nothing, the quality of the given piece stands
    // in.
    const int quality = setEquips.empty() ? equipment.Quality() : setEquips.front()->Quality();
    const auto isWorn = [&](int id) { return std::ranges::count(setEquips, id, &Equipment::ItemType) > 0; };
    const int sealBonusPercent = DataHelper::SealStrengthensSet(equipment) ? equipment.ActiveSealBonusPercent() : 0;
    label.SetText(MemberLines(set, quality, isWorn));
    // The effects light up only when each member id of the set is found among the remaining
    // pieces.
    effect.SetText(Colored(SetEquipmentEffectInfo(set.id, quality, sealBonusPercent),
                           std::ranges::all_of(set.Set, isWorn) ? TextColor::Enough : TextColor::Inactive));
}

} // namespace velmor::UIHelper
