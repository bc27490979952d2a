/*
 * Fills a cell with a piece of equipment or a seal. The overloads that take a record send an
 * unreadable one to ShowUnknown; otherwise they reduce it to a preview, let the preview overload
 * draw the tile and stats, and then add the lines that need a record. The preview overloads hide
 * those lines first, so nothing stays from an earlier record, and the record part must run after
 * them. ShowStats serves both kinds, which differ in the function that turns a base stat into
 * text.
 */
#include "ui_common/equipment/EquipmentCellUI.h"

#include "base/Format.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using Stat = int ClothesInfo::*;

// Parallel to the stats rows: index 0 pairs Strength with objStr, index 3 pairs Soldiers with
// objSoldiers. ShowStats matches them by index, so the two orders must change together.
constexpr Stat Stats[] = {&ClothesInfo::Strength, &ClothesInfo::Intelligence, &ClothesInfo::Agility,
                          &ClothesInfo::Soldiers};

std::string GrowthText(float devPoint)
{
    return Format("+{0}", devPoint);
}

// Below 1 percent the number stands alone; otherwise the seal's share follows in green, not summed
// into the number.
std::string WithSealBonus(int value, int sealBonusPercent)
{
    const std::string text = StringHelper::FormatNumberDecimal(value);
    if (sealBonusPercent < 1)
        return text;
    return text + UIHelper::Colored(Format("+{0}", DataHelper::SealBonus(value, sealBonusPercent)), TextColor::Green);
}

} // namespace

VELMOR_CONTROLLER(EquipmentCellUI);

EquipmentCellUI::Line::Line(Controller* cell, const std::string& id)
    : Row(cell, id), Name(cell, id + ".effectName"), Value(cell, id + ".effectValue")
{
}

// Hides the row of a stat whose base is zero or less, so valueText is called with positive bases
// only.
template <class ValueText>
void EquipmentCellUI::ShowStats(int clothesId, ValueText valueText) const
{
    const ClothesInfo& info = ClothesInfo::Get(clothesId);
    for (std::size_t index = 0; index < stats.size(); ++index) {
        const int baseStat = info.*Stats[index];
        stats[index].Row.SetActive(baseStat > 0);
        if (baseStat > 0)
            stats[index].Value.SetText(valueText(baseStat, Stats[index]));
    }
}

void EquipmentCellUI::ShowEquipment(const Equipment& equipment, int ownerId, bool devVal) const
{
    if (!equipment.IsReadable())
        return ShowUnknown();
    ShowEquipment(EquipmentPreview::Of(equipment), ownerId, devVal);
    ShowActiveSeal(equipment);
    for (std::size_t socket = 0; socket < effectGems.size(); ++socket) {
        const int gemId = equipment.Sockets()[socket];
        const Line& line = effectGems[socket];
        // Locked and open sockets get no line. The preview overload has just switched objGems off,
        // so a gem has to switch it on again, and a piece without gems leaves the block hidden.
        line.Row.SetActive(gemId > Equipment::OpenSocket);
        if (line.Row.IsActive()) {
            objGems.SetActive(true);
            UIHelper::SetGemEffectInfo(gemId, line.Name, line.Value);
        }
    }
}

void EquipmentCellUI::ShowEquipment(const EquipmentPreview& piece, int ownerId, bool devVal) const
{
    tile->ShowEquipOverview(piece, ownerId);
    HideRecordLines();
    const float devPoint = DataHelper::GetEquipStarInfo(ClothesInfo::Get(piece.EquipId), piece.Star).DevPoint;
    const int bonus = QualityInfo::Get(piece.Quality).Bonus;
    // With devVal the visible rows all show the same growth, since devPoint depends on the piece
    // and its star, not on the stat.
    ShowStats(piece.EquipId, [&](int baseStat, Stat) {
        if (devVal)
            return GrowthText(devPoint);
        return WithSealBonus(DataHelper::EquipmentAttribute(baseStat, devPoint, piece.Level, bonus),
                             piece.SealBonusPercent);
    });
}

void EquipmentCellUI::ShowSeal(const Equipment& seal, int kingdomOwnerId, bool devVal, bool activeSealBonus) const
{
    if (!seal.IsReadable())
        return ShowUnknown();
    // The kingdoms are compared here because a SealPreview carries no kingdom, only the resulting
    // flag goes on.
    ShowSeal(SealPreview::Of(seal), devVal, kingdomOwnerId == seal.SealKingdom(), activeSealBonus);
    // The seal's extra rows reuse the three gem lines. An attribute id of zero or less leaves its
    // line hidden.
    const std::pair<int, int> extras[] = {{seal.SealExtra1Id(), seal.SealExtra1Value()},
                                          {seal.SealExtra2Id(), seal.SealExtra2Value()},
                                          {seal.SealExtra3Id(), seal.SealExtra3Value()}};
    for (std::size_t index = 0; index < effectGems.size(); ++index) {
        const auto [attribute, value] = extras[index];
        const Line& line = effectGems[index];
        line.Row.SetActive(attribute > 0);
        if (line.Row.IsActive()) {
            objGems.SetActive(true);
            UIHelper::SetExtraEffectInfo(line.Name, line.Value, attribute, value);
        }
    }
}

void EquipmentCellUI::ShowSeal(const SealPreview& seal, bool devVal, bool activeKingdomBonus,
                               bool activeSealBonus) const
{
    constexpr int Unaged = 100;

    tile->ShowSealOverview(seal, activeSealBonus);
    HideRecordLines();
    // A SealPreview has no star, so the growth is read at star 0.
    const float devPoint = DataHelper::GetEquipStarInfo(ClothesInfo::Get(seal.SealId), 0).DevPoint;
    const SealQualityInfo& quality = SealQualityInfo::Get(seal.Quality);
    ShowStats(seal.SealId, [&](int baseStat, Stat stat) {
        if (devVal)
            return GrowthText(devPoint);
        // Soldiers take a quality bonus of their own; the other three stats share one.
        const int bonus = stat == &ClothesInfo::Soldiers ? quality.SoldierBonus : quality.Bonus;
        const auto valueAt = [&](int enchantLevel) {
            return DataHelper::SealAttribute(baseStat, devPoint, SealEnchantInfo::Get(enchantLevel).BonusPercent,
                                             seal.Level, bonus, activeKingdomBonus);
        };
        // The same formula runs at enchant level 0 and at the seal's own level, so HeroStats gets
        // the plain and the enchanted value. For a seal without enchantment the two are equal.
        // SealEnchantInfo is thus read at level 0 for each visible stat.
        return UIHelper::HeroStats(valueAt(0), valueAt(seal.EnchantLevel), Unaged);
    });
}

void EquipmentCellUI::ShowActiveSeal(const Equipment& equipment) const
{
    const int sealId = equipment.ActiveSealId();
    // A seal of a template that the realm lacks has no name to show.
    const ClothesInfo* seal = sealId > 0 ? ClothesInfo::Find(sealId) : nullptr;
    // Id 0 shows the help note, an id with a table row shows the name, and a positive id without
    // one shows neither.
    objNotiBonusHelp.SetActive(sealId == 0);
    textActiveSealName.SetActive(seal != nullptr);
    if (seal)
        textActiveSealName.SetText(
            UIHelper::InQualityColor(Format("『{0}』", seal->Name), equipment.ActiveSealQuality()));
}

void EquipmentCellUI::ShowUnknown() const
{
    tile->ShowUnknown();
    HideRecordLines();
    // ShowStats does not run on this path, so the rows of an earlier item are switched off here.
    for (const Line& line : stats)
        line.Row.SetActive(false);
}

void EquipmentCellUI::HideRecordLines() const
{
    objGems.SetActive(false);
    objNotiBonusHelp.SetActive(false);
    textActiveSealName.SetActive(false);
}

} // namespace velmor
