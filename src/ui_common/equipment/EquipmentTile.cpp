/*
 * Draws the compact tile of a piece or a seal: icon, border, level, optional name and the marks
 * around them. Record overloads check readability and pass a preview on; the preview overloads and
 * ShowUnknown do the drawing. Each of these three sets the piece marks and the seal marks even
 * where they do not apply, so a tile can switch between kinds without keeping marks of the earlier
 * one.
 */
#include "ui_common/equipment/EquipmentTile.h"

#include "base/Format.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/text/TextData.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/equipment/EquipmentUpgrades.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/GemIcon.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentTile);

namespace {

/// No item has it: the item icons give the unknown picture for it.
constexpr int NoItem = -1;
// Picks the border for an unreadable record, whose own quality is not used.
constexpr int LowestQuality = 1;

} // namespace

void EquipmentTile::ShowEquipOverview(const Equipment& equipment, int ownerId) const
{
    if (!equipment.IsReadable())
        return ShowUnknown();
    ShowEquipOverview(EquipmentPreview::Of(equipment), ownerId);
}

void EquipmentTile::ShowEquipOverview(const EquipmentPreview& piece, int ownerId) const
{
    ShowIdentity(piece.EquipId, piece.Quality, piece.Level);
    equipBorder.SetSprite(UIHelper::GetEquipmentBorder(piece.Quality));
    // The hint shows while the level is below the maximum that the piece's level, quality and
    // total experience allow; at the maximum it goes away.
    objHintLevelUp.SetActive(piece.Level < DataHelper::EquipmentLevelMax(piece.Level, piece.Quality, piece.TotalExp));
    ShowMarks(piece, ownerId);
    // Enchant level 0 and no active bonus clear what a seal may have left on the tile.
    ShowSealMarks(0, false);
}

void EquipmentTile::ShowSealOverview(const Equipment& seal, bool activeSealBonus) const
{
    if (!seal.IsReadable())
        return ShowUnknown();
    ShowSealOverview(SealPreview::Of(seal), activeSealBonus);
}

void EquipmentTile::ShowSealOverview(const SealPreview& seal, bool activeSealBonus) const
{
    ShowIdentity(seal.SealId, seal.Quality, seal.Level);
    equipBorder.SetSprite(UIHelper::GetSealBorder(seal.Quality));
    objHintLevelUp.SetActive(seal.Level < DataHelper::SealLevelMax(seal.Quality));
    // A default preview has no stars, locked sockets and no hero, so this hides all the piece
    // marks. The owner id then plays no part.
    ShowMarks({}, 0);
    ShowSealMarks(seal.EnchantLevel, activeSealBonus);
}

void EquipmentTile::ShowUnknown() const
{
    equipIcon.SetSprite(UIHelper::GetItemIcon(NoItem));
    equipBorder.SetSprite(UIHelper::GetEquipmentBorder(LowestQuality));
    equipLevel.SetText(UIHelper::UnknownMark);
    // The name label is optional, so a layout without one is drawn just the same.
    if (equipName)
        equipName->SetText(TextData::getClientText(Text::UnknownItemName));
    objHintLevelUp.SetActive(false);
    ShowMarks({}, 0);
    ShowSealMarks(0, false);
}

void EquipmentTile::ShowIdentity(int clothesId, int quality, int level) const
{
    equipIcon.SetSprite(UIHelper::GetEquipmentIcon(clothesId));
    equipLevel.SetText(ToString(level));
    if (equipName)
        UIHelper::SetEquipmentName(*equipName, ClothesInfo::Get(clothesId), quality);
}

void EquipmentTile::ShowMarks(const EquipmentPreview& piece, int ownerId) const
{
    ShowStars(piece.Star);
    ShowSockets(piece.Sockets);

    // A PerHeroId of zero or less means that the piece is tied to no hero. Otherwise the mark
    // shows, and its inner node lights up only if that hero is the owner.
    if (piece.PerHeroId <= 0)
        return objPerEquip.Hide();
    objPerEquip.Show().FindNode("objPerEquipHeroActive").SetActive(piece.PerHeroId == ownerId);
}

void EquipmentTile::ShowStars(int count) const
{
    if (count <= 0)
        return equipStars.Hide();
    const std::vector<Node> stars = equipStars.Show().Children();
    // The layout's child count is the upper limit: with five children, a count of 3 lights indexes
    // 0 to 2 and a count of 7 lights all five.
    for (std::size_t star = 0; star < stars.size(); ++star)
        stars[star].SetActive(static_cast<int>(star) < count);
}

void EquipmentTile::ShowSockets(std::span<const int> gemIds) const
{
    for (std::size_t index = 0; index < sockets.size(); ++index) {
        // A socket beyond the end of the given list counts as locked.
        const int gemId = index < gemIds.size() ? gemIds[index] : EquipmentPreview::LockedSocket;
        // Below OpenSocket the socket is hidden, at OpenSocket it shows empty, and above it the
        // value is a gem id whose icon is drawn.
        if (gemId < Equipment::OpenSocket) {
            sockets.at(index).Hide();
            continue;
        }
        // The gem picture is taken from the socket's first child, so the layout must keep it
        // there.
        const Image gem = binding::Resolve<Image>(sockets.at(index).Show().Children().front());
        gem.SetActive(gemId > Equipment::OpenSocket);
        if (gem.IsActive())
            gem.SetSprite(UIHelper::GemIcon(gemId));
    }
}

void EquipmentTile::ShowSealMarks(int enchantLevel, bool activeSealBonus) const
{
    // Level 4 reads "+4"; a seal without enchantment shows no label at all, not "+0".
    if (enchantLevel > 0)
        sealEnchantLevel.Show().SetText(Format("+{0}", enchantLevel));
    else
        sealEnchantLevel.Hide();
    sealActiveBonusEffect.SetActive(activeSealBonus);
}

} // namespace velmor
