#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/battle/playback/BattlePlayer.h"
#include "features/battle/playback/ScriptCheck.h"
#include "framework/ui/UIController.h"
#include "ui_common/dialogs/DialogAnim.h"

#include <map>
#include <set>
#include <vector>

namespace velmor {

class BattleMap;
class FightingScript;

/// The dialogs that a playback opened over itself, for its opener to release with it.
using ReleaseList = std::vector<Weak<UIController>>;

/// A finished battle replayed: the map and its camps, both sides, banners, the log line, losses, effects and swaps,
/// and at the end the result.
class BattleUI final : public UIController {
public:
    void Setup(bool isDefender, Ref<FightingScript> fightingScript, bool isRevenged, Callback<ReleaseList> onExit,
               Callback<ReleaseList> onRevenge);
    /// Takes effect at the next round start.
    void Pause();
    void ShowResult();
    void Exit();

    bool IsRunning() const { return runningScript; }
    bool HasEnded() const { return ended; }

private:
    enum class Side { Left, Right };

    void OnStart() override;
    void OnUIRemoved() override;

    Routine Replay();
    Routine PlayRound(int round);
    Routine Step();
    Routine TacticBanner(Side side, int slot);
    Routine Shout(Side side, int shout, bool withLine);
    /// The hero's banner with the text; with `withLine` the turn's line shows with it, and the turn ends after.
    Routine Banner(Side side, std::string text, bool withLine);
    Routine Exchange();
    Routine ChangeRound();
    void EndReplay();
    void ConsumeTurn();
    double WaitAfterTurn(double seconds) const;

    BattlePlayer& Player(Side side) const;
    Side SideActing(bool attacker) const { return attacker ? Side::Left : Side::Right; }
    std::string GetHeroTacticsText(int baseId, bool isAtk) const;
    int GetCombatText(int excludeIdx) const;
    void ShowEffect(int round, int turn);
    void ShowDamage(int round, int turn);
    void ShowLine();
    void MarkCamp(int base, bool playerWin) const;
    void PutCampEffect(int base) const;
    const Sprite& Portrait(Side side) const;

    Label mapName{this, "mapName"};
    Node rootMap{this, "rootMap"};
    Label battleLog{this, "battleLog"};
    Child<BattlePlayer> leftPlayer{this, "leftPlayer"};
    Child<BattlePlayer> rightPlayer{this, "rightPlayer"};
    Node campEffect{this, "campEffect"};
    Button buttonPause{this, "buttonPause", &BattleUI::Pause};
    Button buttonSkip{this, "buttonSkip", &BattleUI::ShowResult};
    Button buttonExit{this, "buttonExit", &BattleUI::Exit};
    Child<DialogAnim> dialogAnim{this};
    const Color colorPlayer = Property<Color>("colorPlayer");
    const Color colorEnemy = Property<Color>("colorEnemy");
    const std::string sprPlayer = Property<std::string>("sprPlayer");
    const std::string sprEnemy = Property<std::string>("sprEnemy");

    Ref<FightingScript> script;
    bool isDefender = false;
    bool isRevenged = false;
    Callback<ReleaseList> onExit;
    Callback<ReleaseList> onRevenge;
    Weak<BattleMap> battleMap;
    Node mapInstance;

    bool runningScript = false;
    bool didShowResult = false;
    bool ended = false;
    std::vector<std::string> listScripts;
    std::vector<bool> attackerTurns;
    ScriptReach reach;
    std::map<int, Sprite> heroTextures;
    std::vector<std::string> combatTexts;

    int roundIdx = 0;
    int turnIdx = 0;
    int textIdx = 0;
    int atkId = -1;
    int defId = -1;
    std::set<int> usedTacticsLeft;
    std::set<int> usedTacticsRight;
    bool atkTurn = false;
    bool defTurn = false;
    Side playerAtk = Side::Left;
    Side playerDef = Side::Right;
    int shoutIdx = -1;
};

} // namespace velmor
