/*
 * Moves the player into a battle playback and out of it, making each change of screens while a
 * fade has the picture black. WatchBattle and a successful revenge both end in ShowPlayback, which
 * wires the playback's exit to ExitBattle. Screens are handed between callbacks as weak
 * references, since a fade or a request lies between taking them and releasing them.
 */
#include "features/battle/playback/WatchBattle.h"

#include "app/GameFlow.h"
#include "app/sound/SoundScheduler.h"
#include "app/states/GameStates.h"
#include "features/battle/forces/SetupAttackUI.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "state/models/fight/FightingScript.h"
#include "state/requests/battle/BattleResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

namespace {

constexpr float FadeSeconds = 0.5f;

/// Fades out, runs `whenDark` behind the black, and fades in with the given sound.
void Fade(Callback<> whenDark, bool battleSound)
{
    // The sound starts fading before the screen does, and the new one is chosen when the fade's
    // last callback runs: battle music on the way in, home music on the way out.
    GameFlow& flow = GameFlow::Instance();
    flow.Sound().FadeOutSound();
    flow.States().Fade(FadeSeconds, std::move(whenDark), GameUI::Instance().Owned([battleSound] {
        SoundScheduler& sound = GameFlow::Instance().Sound();
        battleSound ? sound.PlaySoundBattle() : sound.PlaySoundHome();
    }));
}

void ShowPlayback(bool isDefender, Ref<FightingScript> script, bool isRevenged, Callback<ReleaseList> onRevenge)
{
    GameUI& ui = GameUI::Instance();
    BattleUI& battle = ui.ShowUIOnTop<BattleUI>("UI/BattleUI", true);
    const Weak<UIController> battleUI(battle);
    // Stays empty when the caller offers no revenge, and Setup receives it that way.
    Callback<ReleaseList> revenge;
    if (onRevenge)
        revenge = ui.Owned([battleUI, onRevenge](ReleaseList releaseUIs) {
            // The battle screen must go in last, because the receiver in FightingReportsUI takes
            // it from the end of the list.
            releaseUIs.push_back(battleUI);
            onRevenge(std::move(releaseUIs));
        });
    battle.Setup(isDefender, std::move(script), isRevenged,
                 ui.Owned([battleUI](ReleaseList releaseUIs) { ExitBattle(battleUI, std::move(releaseUIs)); }),
                 std::move(revenge));
}

} // namespace

void WatchBattle(bool isDefender, Ref<FightingScript> script, bool isRevenged, Callback<ReleaseList> onRevenge)
{
    Fade(GameUI::Instance().Owned(
             [isDefender, script, isRevenged, onRevenge] { ShowPlayback(isDefender, script, isRevenged, onRevenge); }),
         true);
}

void OpenBattleReplay(bool isDefender, Ref<FightingScript> script)
{
    WatchBattle(isDefender, std::move(script), false);
}

void ExitBattle(Weak<UIController> battleUI, ReleaseList releaseUIs, Callback<> whenDark)
{
    Fade(GameUI::Instance().Owned([battleUI, releaseUIs, whenDark] {
        GameUI& ui = GameUI::Instance();
        // The dialogs go before the battle screen they were opened over, and `whenDark` comes
        // after both, so what it opens does not share the screen with the playback.
        for (const Weak<UIController>& dialog : releaseUIs)
            ui.ReleaseUI(dialog, true);
        ui.ReleaseUI(battleUI, true);
        whenDark();
    }),
         false);
}

// Runs in three steps, each started by the callback of the one before: the setup dialog opens, the
// chosen force is sent with the id of the avenged fight, and the reply's script is played.
void DoRevenge(std::string opponentId, int mapId, int numBases, int revengeScriptId)
{
    GameUI& ui = GameUI::Instance();
    OpenDialog<SetupAttackUI>(
        "UI/SetupAttackUI", ui.Owned([opponentId, mapId, numBases, revengeScriptId](SetupAttackUI& setup) {
            setup.ShowAttack(
                mapId, numBases, setup.Owned([&setup, opponentId, revengeScriptId](const ArmyForceParams& force) {
                    GameFlow::Instance().NET_PVP(opponentId, force, revengeScriptId,
                                                 setup.Owned([&setup](const PvPResponse& reply) {
                                                     // A refused attack, or a reply without a script,
                                                     // starts no fade and leaves the setup dialog open.
                                                     if (!reply.Success() || !reply.Script)
                                                         return;
                                                     const Weak<UIController> setupUI(setup);
                                                     Fade(GameUI::Instance().Owned([setupUI, script = reply.Script] {
                                                         // Released behind the black, just before the
                                                         // playback is shown, so the player does not see the
                                                         // dialog vanish.
                                                         GameUI::Instance().ReleaseUI(setupUI, false);
                                                         // The player is the attacker in this fight, hence
                                                         // false for the defender, and the empty callback
                                                         // means that this playback offers no further
                                                         // revenge.
                                                         ShowPlayback(false, script, false, {});
                                                     }),
                                                          true);
                                                 }));
                }));
        }));
}

} // namespace velmor
