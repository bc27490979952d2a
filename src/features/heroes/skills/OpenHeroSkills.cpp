/*
 * Opens the dialogs with which a hero gains experience, changes skill and learns, forgets or
 * reorders tactics. The open functions pack their arguments into a fill callback that OpenDialog
 * hands the dialog. For the skill change and a tapped tactics slot, the requests are built here
 * and passed to the dialogs as callbacks, so those dialogs only report choices. A tap goes through
 * OpenTacticsSlot, which reads the slot and branches to the book list or the detail dialog; a
 * successful reply closes that dialog and then runs onChanged.
 */
#include "features/heroes/skills/OpenHeroSkills.h"

#include "app/GameFlow.h"
#include "data/ids/ItemId.h"
#include "data/tables/items/ItemInfo.h"
#include "features/heroes/skills/ChienPhapDetailUI.h"
#include "features/heroes/skills/HeroAddExpUI.h"
#include "features/heroes/skills/HeroChangeSkillUI.h"
#include "features/heroes/skills/HeroLearnBinhPhapUI.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/requests/heroes/HeroResponses.h"
#include "state/rules/heroes/HeroCosts.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {
namespace {

// Returns a reference into the hero, so the hero must outlive its use. Any kind other than
// ChienPhap reads the MuuLuoc slots.
const PackChienPhap& SlotsOf(const HeroModel& hero, TacticsKind kind)
{
    return kind == TacticsKind::ChienPhap ? hero.ChienPhap() : hero.MuuLuoc();
}

template <class Dialog>
void OpenExpItems(std::string_view layout, Ref<HeroModel> hero, std::vector<int> items, Callback<> onClosed)
{
    // Hero and items are captured by value because the dialog is filled at the end of the frame,
    // after this function has returned.
    const auto fill = [hero, items](Dialog& dialog) { dialog.Show(hero, items); };
    OpenDialog<Dialog>(layout, GameUI::Instance().Owned(fill), std::move(onClosed));
}

} // namespace

void OpenHeroAddExp(Ref<HeroModel> hero, Callback<> onClosed)
{
    OpenExpItems<HeroAddExpUI>("UI/HeroAddExpUI", std::move(hero), DataHelper::HeroAddExpItems(), std::move(onClosed));
}

void OpenHeroAddSkillExp(Ref<HeroModel> hero, Callback<> onClosed)
{
    OpenExpItems<HeroAddSkillExpUI>("UI/HeroAddSkillExpUI", std::move(hero), DataHelper::HeroAddSkillExpItems(),
                                    std::move(onClosed));
}

void OpenHeroChangeSkill(Ref<HeroModel> hero, Callback<> onClosed)
{
    const auto fill = [hero](HeroChangeSkillUI& dialog) {
        // Bound to the dialog through its Owned, since the callback holds the dialog by reference.
        // The dialog supplies cash and groupId on each change, so one opening can send several
        // requests.
        const auto change = [hero, &dialog](int cash, int groupId) {
            const auto spin = [&dialog](const ChangeHeroSkillResponse& response) {
                // A refused change leaves the dialog as it is; the spin needs the skill id that
                // only a successful response brings.
                if (response.Success())
                    dialog.ShowRandomSkill(response.NewSkillId);
            };
            GameFlow::Instance().NET_ChangeHeroSkill(hero->Id(), cash, groupId, dialog.Owned(spin), true);
        };
        dialog.Show(hero, dialog.Owned(change));
    };
    OpenDialog<HeroChangeSkillUI>("UI/HeroChangeSkillUI", GameUI::Instance().Owned(fill), std::move(onClosed));
}

// Walks the id range of the kind's books, both ends included, so the result is in ascending id
// order. A book's first parameter is the tactic it teaches, and that value, not the item id, is
// compared with the hero's slots. A book whose first parameter is 7 is left out when a slot
// already holds 7, however many the player owns.
std::vector<int> TacticsBookCandidates(const HeroModel& hero, TacticsKind kind)
{
    const bool tactics = kind == TacticsKind::ChienPhap;
    const int first = tactics ? ItemId::FirstTacticBook : ItemId::FirstStratagemBook;
    const int last = tactics ? ItemId::LastTacticBook : ItemId::LastStratagemBook;
    const PackChienPhap& slots = SlotsOf(hero, kind);
    const InventoryModel& inventory = GameFlow::Instance().Client().Inventory();
    std::vector<int> candidates;
    for (int itemId = first; itemId <= last; ++itemId) {
        // Ids in the range need not have an item. The null and empty checks must come before
        // front(), which is undefined on an empty vector.
        const ItemInfo* item = ItemInfo::Find(itemId);
        if (item && !item->Params.empty() && !slots.Contains(item->Params.front()) &&
            inventory.GetItemCount(itemId) > 0)
            candidates.push_back(itemId);
    }
    return candidates;
}

void OpenHeroLearnBinhPhap(TacticsKind kind, std::vector<int> items, Callback<HeroLearnBinhPhapUI&, int> onLearn,
                           Callback<> onClosed)
{
    const auto fill = [kind, items, onLearn](HeroLearnBinhPhapUI& dialog) {
        // The cast relies on the enum's values, 1 and 2, matching the dialog's cpType.
        dialog.Show(static_cast<int>(kind), items, onLearn);
    };
    OpenDialog<HeroLearnBinhPhapUI>("UI/HeroLearnBinhPhapUI", GameUI::Instance().Owned(fill), std::move(onClosed));
}

void OpenChienPhapDetail(int cpId, int slotIdx, bool full, bool isViewOnly, Callback<ChienPhapDetailUI&> onRemove,
                         Callback<ChienPhapDetailUI&> onPriority, Callback<> onClosed)
{
    const auto fill = [=](ChienPhapDetailUI& dialog) {
        dialog.Show(cpId, slotIdx, full, isViewOnly, onRemove, onPriority);
    };
    OpenDialog<ChienPhapDetailUI>("UI/ChienPhapDetailUI", GameUI::Instance().Owned(fill), std::move(onClosed));
}

// The slot is read once, at the tap. The callbacks keep the hero reference and the ids by value,
// because they run long after this function returns.
void OpenTacticsSlot(Ref<HeroModel> hero, TacticsKind kind, int slot, bool isViewOnly, Callback<> onChanged)
{
    const PackChienPhap& slots = SlotsOf(*hero, kind);
    const int cpId = slots.At(slot);
    GameUI& ui = GameUI::Instance();
    // Zero or less marks an empty slot. In view-only mode it opens nothing, while a learned slot
    // still opens its detail and passes the flag on.
    if (cpId <= 0) {
        if (isViewOnly)
            return;
        // The request names both hero and slot, so the book fills the slot that was tapped. On
        // refusal the list stays open for another choice.
        const auto learn = [hero, slot, onChanged](HeroLearnBinhPhapUI& dialog, int itemId) {
            const auto learned = [&dialog, onChanged](bool ok) {
                if (!ok)
                    return;
                dialog.Close();
                onChanged();
            };
            GameFlow::Instance().NET_UseItemHero(itemId, {hero->Id(), slot}, 1, dialog.Owned(learned));
        };
        return OpenHeroLearnBinhPhap(kind, TacticsBookCandidates(*hero, kind), ui.Owned(learn));
    }
    // True only when all three slots hold a tactic: ids 4, 7 and 9 give true, 4, 7 and 0 give
    // false.
    const bool full = slots.At(0) >= 1 && slots.At(1) >= 1 && slots.At(2) > 0;
    // Builds the reply handler shared by forgetting and reordering. It is made anew for the dialog
    // that reports the action, and belongs to that dialog because it closes it by reference.
    const auto done = [onChanged](ChienPhapDetailUI& dialog) {
        return dialog.Owned([&dialog, onChanged](bool ok) {
            if (!ok)
                return;
            dialog.Close();
            onChanged();
        });
    };
    // Both requests identify the tactic by its id, not by its slot.
    const auto forget = [hero, cpId, done](ChienPhapDetailUI& dialog) {
        GameFlow::Instance().NET_DestroyBinhPhap(hero->Id(), cpId, done(dialog));
    };
    const auto priority = [hero, cpId, done](ChienPhapDetailUI& dialog) {
        GameFlow::Instance().NET_SwapBinhPhap(hero->Id(), cpId, done(dialog));
    };
    OpenChienPhapDetail(cpId, slot, full, isViewOnly, ui.Owned(forget), ui.Owned(priority));
}

} // namespace velmor
