/*
 * Opens the equipment window in its different modes and runs the replacement of a hero's piece.
 * Each opener wraps its arguments in a fill callback, which chooses the mode once the window is
 * there. For a hero, the replace button leads to a picker, the picker's choice to a server
 * request, and the accepted reply to a refresh of the window and the closing of the picker.
 * Windows are held weakly along that path, since either may be gone before the next step runs.
 */
#include "features/equipment/window/OpenEquipmentView.h"

#include "app/GameFlow.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "engine/text/Unicode.h"
#include "features/equipment/window/EquipmentViewUI.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/equipment/EquipmentSlots.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/inventory/InventoryGridUI.h"

namespace velmor {

namespace {

/// The piece that the picker's first entry stands for: choosing it takes the worn piece off.
Ref<Equipment> TakeOffEntry()
{
    // The picker's handler recognises this entry by IsEmpty alone, so it must stay a piece without
    // content.
    return MakeRef<Equipment>();
}

/// The picker of the hero flow: the free pieces of the slot's type, after the entry that takes the worn one off.
void OpenReplacePicker(const Weak<EquipmentViewUI>& window, const Ref<HeroModel>& hero, int slot, Callback<> onChanged)
{
    EquipmentList candidates = UIHelper::GetChangeEquipmentList(PlayerSession::Current().Client().Inventory(), slot);
    // With three free pieces the picker lists four entries; with none it still lists this one.
    candidates.insert(candidates.begin(), TakeOffEntry());
    const std::string title = Unicode::ToUpper(UIHelper::EquipmentType(slot));
    GameUI& ui = GameUI::Instance();
    const auto fill = [window, hero, slot, onChanged, candidates, title](InventoryGridUI& picker) {
        picker.SetTitle(title);
        const Weak<InventoryGridUI> open(picker);
        picker.Show(candidates, picker.Owned([window, hero, slot, onChanged, open](Ref<Equipment> chosen) {
            if (!chosen)
                return;
            // Read when the player chooses, not when the picker opens, so the request uses what
            // the slot holds at that moment.
            const Ref<Equipment> worn = hero->GetEquipment(slot);
            const bool takeOff = chosen->IsEmpty();
            // Nothing can be taken off an empty slot. This also guards worn->Id() below, which is
            // read only when taking off.
            if (takeOff && (!worn || worn->IsEmpty()))
                return;
            // A refused request leaves the picker open for another choice. On success the caller
            // hears of it first, then the window is refreshed, and the picker closes last because
            // its closing moves the window on.
            const auto done = [window, hero, slot, onChanged, open](bool success) {
                if (!success)
                    return;
                if (onChanged)
                    onChanged();
                const WornEquipment now = UIHelper::GetChangeEquipmentInfo(*hero, slot);
                // After a take-off the slot is empty and this is skipped; ShowNextHeroEquipment
                // then finds what to show once the picker has closed.
                if (window && now.Piece && !now.Piece->IsEmpty())
                    window->Detail().RefreshEquipment(now.Piece, now.Attributes, {});
                if (open)
                    open->Close();
            };
            // Taking off sends the worn piece's id with true, wearing sends the chosen one's with
            // false. The reply belongs to GameUI, not to the picker, so it is still handled if the
            // picker has closed by then.
            GameFlow::Instance().NET_EquipmentUse(takeOff ? worn->Id() : chosen->Id(), hero->Id(), takeOff,
                                                  GameUI::Instance().Owned(done));
        }));
    };
    // Once the picker has gone the window shows what the slot holds now, or the next piece, or closes.
    OpenDialog<InventoryGridUI>("UI/InventoryGridUI", ui.Owned(fill), ui.Owned([window, slot] {
        if (window)
            window->ShowNextHeroEquipment(slot);
    }));
}

} // namespace

void OpenEquipmentView(Callback<EquipmentViewUI&> fill, Callback<> onClosed)
{
    OpenDialog<EquipmentViewUI>("UI/EquipmentViewUI", std::move(fill), std::move(onClosed));
}

namespace {

/// The window's action for a callback that is handed what releases it.
Callback<> ReleasingAction(EquipmentViewUI& window, const Callback<Callback<>>& action)
{
    // The tap does not release the window itself: the action receives a callback for that and
    // decides when to run it. Capturing the window by reference depends on both callbacks being
    // owned by that same window.
    return window.Owned([&window, action] { action(window.Owned([&window] { window.Release(); })); });
}

} // namespace

void OpenMarketPiece(Ref<Equipment> piece, Ref<HeroAttributes> attributes, int price, Callback<Callback<>> onBuy)
{
    OpenEquipmentView(GameUI::Instance().Owned([piece, attributes, price, onBuy](EquipmentViewUI& window) {
        // None once the caller has gone, as with a filling of its own.
        if (onBuy)
            window.ShowMarketBuy(piece, attributes, price, ReleasingAction(window, onBuy));
    }));
}

void OpenPieceToSell(Ref<Equipment> piece, Ref<HeroAttributes> attributes, Callback<Callback<>> onSell)
{
    OpenEquipmentView(GameUI::Instance().Owned([piece, attributes, onSell](EquipmentViewUI& window) {
        if (onSell)
            window.ShowMarketSell(piece, attributes, ReleasingAction(window, onSell));
    }));
}

void OpenPieceOverview(Ref<Equipment> piece)
{
    OpenEquipmentView(GameUI::Instance().Owned([piece](EquipmentViewUI& window) {
        window.ShowEquipOverview(piece->EquipmentInfo(), piece->Level(), piece->Quality(), piece->Star(), -1, -1, -1);
    }));
}

void OpenPieceOverview(const EquipmentPreview& piece)
{
    const ClothesInfo* info = ClothesInfo::Find(piece.EquipId);
    if (!info)
        return;
    // The row is captured as a bare pointer, so it has to stay loaded until the fill runs, while
    // the preview is copied.
    OpenEquipmentView(GameUI::Instance().Owned([info, piece](EquipmentViewUI& window) {
        window.ShowEquipOverview(*info, piece.Level, piece.Quality, piece.Star, -1, -1, -1);
    }));
}

void OpenHeroEquipment(Ref<HeroModel> hero, int slot, bool viewOnly, Callback<> onChanged, Callback<> onClosed)
{
    const WornEquipment worn = UIHelper::GetChangeEquipmentInfo(*hero, slot);
    // Checked before anything opens; on this path onClosed is not called either.
    if (!worn.Piece || !worn.Piece->IsReadable())
        return;
    GameUI& ui = GameUI::Instance();
    const auto fill = [hero, worn, viewOnly, onChanged](EquipmentViewUI& window) {
        const Weak<EquipmentViewUI> shown(window);
        Callback<int> onReplace;
        if (!viewOnly)
            onReplace = GameUI::Instance().Owned(
                [shown, hero, onChanged](int type) { OpenReplacePicker(shown, hero, type, onChanged); });
        // The hero's id keeps the dismantle tab hidden, so the empty break handler is enough.
        window.ShowEquipment(worn.Piece, worn.Attributes, {}, hero->Id(), viewOnly, std::move(onReplace), {}, false);
        window.ShowHeroEquipments(hero);
    };
    OpenEquipmentView(ui.Owned(fill), std::move(onClosed));
}

} // namespace velmor
