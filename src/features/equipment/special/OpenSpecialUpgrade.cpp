/*
 * Opens the hero-bound upgrade dialog for one piece and links it to the server. The closures carry
 * the ids of the piece and its wearer rather than the records, and Current looks the records up
 * again whenever they are needed. Each accepted reply runs through `changed`, which tells the
 * opener, puts the fresh record into the dialog and, if asked, redraws it.
 */
#include "features/equipment/special/OpenSpecialUpgrade.h"

#include "app/GameFlow.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/text/TextData.h"
#include "features/equipment/special/EquipmentSpecialUpgradeUI.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/requests/equipment/EquipmentResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentSlots.h"

namespace velmor {

namespace {

/// The piece as the last sync left it: a sync may replace the records that the dialog was given.
WornEquipment Current(int pieceId, int heroId, int slot)
{
    const ClientModel& client = GameFlow::Instance().Client();
    if (heroId > 0) {
        // On a hero the slot is searched and the id compared, since another piece may sit there by
        // now. If the hero or the piece is gone the result is empty; the bag is not tried instead.
        if (const Ref<HeroModel> hero = client.GetHero(heroId)) {
            const WornEquipment worn = UIHelper::GetChangeEquipmentInfo(*hero, slot);
            if (worn.Piece && worn.Piece->Id() == pieceId)
                return worn;
        }
        return {};
    }
    return {client.Inventory().Equipments().Get(pieceId), client.Inventory().GetEquipAttributes(pieceId)};
}

} // namespace

void OpenSpecialUpgrade(Ref<Equipment> piece, int heroId, Callback<> onChanged)
{
    // Its rows would be looked up in tables that lack them: there is nothing to offer.
    if (!piece->IsReadable())
        return;
    // The slot is read now, while the piece is at hand, because finding a worn piece later takes
    // both hero and slot.
    const int pieceId = piece->Id(), slot = piece->EquipmentInfo().Type;
    const auto fill = [pieceId, heroId, slot, onChanged](EquipmentSpecialUpgradeUI& dialog) {
        const Weak<EquipmentSpecialUpgradeUI> open(dialog);
        // Takes up the synchronised record, tells the opener, and redraws.
        const auto changed = [open, pieceId, heroId, slot, onChanged](bool redraw) {
            // The opener is told before the dialog is checked, so its view follows the change even
            // when the dialog has been closed.
            if (onChanged)
                onChanged();
            const WornEquipment now = Current(pieceId, heroId, slot);
            if (!open || !now.Piece || !now.Attributes)
                return;
            open->SetRecord(now.Piece, now.Attributes);
            // A level-up passes false: the dialog calls its own Refresh once this returns.
            if (redraw)
                open->RefreshDefault();
        };
        const auto upgrade = [pieceId, heroId, changed](int material, int chosenHero, int cash,
                                                        EquipmentSpecialUpgradeUI::Options options) {
            // Unpacks by position and must match the order in which the dialog fills Options.
            const auto [keepHero, keepType, keepValue, sure] = options;
            GameFlow::Instance().NET_PerEquipUpgrade(
                pieceId, heroId, material, chosenHero, keepHero, keepType, keepValue, sure, cash,
                GameUI::Instance().Owned([changed](const DacCheResponse& reply) {
                    if (!reply.Success())
                        return;
                    // An accepted request can still be a failed roll. The record is taken up in
                    // both cases, and the message comes after the redraw.
                    changed(true);
                    if (!reply.IsActionSuccess)
                        GameUI::Instance().ShowMessage(TextData::getClientText(Text::HeroBindingTitle),
                                                       TextData::getClientText(Text::BindingRollFailed));
                }));
        };
        const auto confirm = [pieceId, heroId, changed](bool revert) {
            GameFlow::Instance().NET_PerEquipConfirmResult(pieceId, heroId, revert,
                                                           GameUI::Instance().Owned([changed](bool success) {
                                                               if (success)
                                                                   changed(true);
                                                           }));
        };
        // Looks the piece up afresh instead of using the one passed in, which a sync may have
        // replaced.
        const WornEquipment now = Current(pieceId, heroId, slot);
        // The piece may have gone while the layout loaded, with the role when the link dropped, say.
        if (!now.Piece || !now.Attributes)
            return dialog.Close();
        dialog.Show(now.Piece, now.Attributes, heroId, dialog.Owned(upgrade), dialog.Owned(confirm),
                    dialog.Owned([changed] { changed(false); }));
    };
    OpenDialog<EquipmentSpecialUpgradeUI>("UI/EquipmentSpecialUpgradeUI", GameUI::Instance().Owned(fill));
}

} // namespace velmor
