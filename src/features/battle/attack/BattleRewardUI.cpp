/*
 * Fills the battle result and ties its two buttons to the opener's callbacks. OpenBattleReward
 * loads the screen and then calls Show, which reads the outcome and the gift pack from the script
 * and draws them in one pass. Neither button releases the screen by itself: the opener's callback
 * is handed the dialog and does it.
 */
#include "features/battle/attack/BattleRewardUI.h"

#include "features/battle/attack/OpenBattleReward.h"
#include "state/models/fight/FightingScript.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/GameUI.h"
#include "ui_common/heroes/BattleRewardHeroExp.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/rewards/GiftResourceCell.h"

namespace velmor {

VELMOR_CONTROLLER(BattleRewardUI);

void OpenBattleReward(Ref<FightingScript> script, Callback<BattleRewardUI&> onReport, Callback<BattleRewardUI&> onExit)
{
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<BattleRewardUI>(
        "UI/BattleRewardUI", ui.Owned([script, onReport, onExit](BattleRewardUI& dialog) {
            // The opener's callbacks take the dialog while Show takes plain ones, so the dialog is
            // bound in here.
            dialog.Show(script, dialog.Owned([&dialog, onReport] { onReport(dialog); }),
                        dialog.Owned([&dialog, onExit] { onExit(dialog); }));
        }));
}

void ReleaseBattleReward(BattleRewardUI& result)
{
    // Lets callers that have just the forward declaration of the class release the result.
    result.Release();
}

void BattleRewardUI::Show(Ref<FightingScript> results, Callback<> report, Callback<> onExit)
{
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onExit));
    onReport = std::move(report);
    won = results->ViewerWon();

    const GiftPack& reward = results->Reward();
    // Emptied first, so no cells of an earlier showing remain. Heroes are listed after a defeat
    // too.
    heroTemplate.Resize(0);
    for (const auto& [key, update] : reward.UpdateHeroes())
        heroTemplate.Add().Show(*update);

    // A lost battle shows nothing gained, whatever the reward holds.
    resourceSample.Resize(0);
    itemSample.Resize(0);
    if (won) {
        // As in the bag: an entry without an id or a count above zero stands for nothing taken.
        const auto taken = [](int id, int64_t count) { return id > 0 && count > 0; };
        for (const auto& [key, resource] : reward.Resources())
            if (taken(resource->Type(), resource->Quantity()))
                resourceSample.Add().Show(resource->Type(), resource->Quantity(), true);
        for (const auto& [key, item] : reward.Items())
            if (taken(item->Type(), item->Quantity()))
                itemSample.Add().ShowGift(*item);
    }
    // A win can leave nothing to list: a lone resource of count 0 is skipped, 0 + 0 cells remain
    // and the panel is hidden.
    objSpoils.SetActive(won && resourceSample.Count() + itemSample.Count() > 0);
    objWin.SetActive(won);
    objLose.SetActive(!won);
    (won ? objWin : objLose).Play(won ? "battle_win" : "battle_lose");
}

} // namespace velmor
