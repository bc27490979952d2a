/*
 * Replays a FightingScript as a battle on screen, turn by turn, and then offers the result. Setup
 * draws the map and both sides and flattens the readable turns into listScripts and attackerTurns,
 * which textIdx indexes. OnStart launches Replay, which loads the portraits and awaits PlayRound
 * round after round; PlayRound calls Step until the round's turns are used up, and Step picks a
 * tactic banner, a shout or an exchange of blows. Banner and Exchange show a turn's line and
 * losses, then advance turnIdx and textIdx together. EndReplay marks the remaining camps and may
 * open the result.
 */
#include "features/battle/playback/BattleUI.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/tables/battle/MapInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "features/battle/attack/BattleRewardUI.h"
#include "features/battle/attack/OpenBattleReward.h"
#include "features/battle/playback/BattleMap.h"
#include "features/battle/playback/BattlePlayer.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "state/PlayerSession.h"
#include "state/models/fight/FightingScript.h"
#include "state/rules/battle/CombatText.h"
#include "ui_common/icons/Icons.h"

#include <numeric>

namespace velmor {

namespace {

using Key = CombatTurnPack::Key;
using Kind = CombatTurnPack::TurnKind;

constexpr double PortraitsShownFor = 1.5;
constexpr double AfterBanner = 1.3;
constexpr double AfterExchange = 2.5;
constexpr double AfterSwaps = 0.5;
constexpr int AreaTactic = 22;
constexpr int SacrificeTactic = 24;

enum EffectTarget { Actor = 1, ActorSide, Target, TargetSide };

Sprite SpriteNamed(const std::string& name)
{
    return Services::Current().Resources().FindSprite(name);
}

} // namespace

VELMOR_CONTROLLER(BattleUI);

void BattleUI::Setup(bool defender, Ref<FightingScript> fightingScript, bool revenged, Callback<ReleaseList> exit,
                     Callback<ReleaseList> revenge)
{
    combatTexts = Split(TextData::getClientText(Text::CombatShouts), ",");
    script = std::move(fightingScript);
    isDefender = defender;
    isRevenged = revenged;
    onExit = std::move(exit);
    onRevenge = std::move(revenge);
    dialogAnim->ShowInstantlyAndHideNoAnim(Owned([this] { onExit({}); }));

    const MapInfo* map = MapInfo::Find(script->MapId());
    mapName.SetText(map ? map->Name : "");
    if (map) {
        mapInstance = Scene::Current().Instantiate(Format("Battles/{0}", script->MapId()), rootMap, true);
        battleMap = mapInstance.Find<BattleMap>();
        if (battleMap) {
            battleMap->ShowTerrains(map->Terrains);
            battleMap->Show(script->NumDefenderBases(), script->IsAttacker());
        }
    }

    const bool viewerLeft = script->IsAttacker();
    const Sprite player = SpriteNamed(sprPlayer), enemy = SpriteNamed(sprEnemy);
    leftPlayer->Setup(script->AttakerInfo(), script->AtkHeroes(), script->AtkForces(), FightingScript::NoSlot,
                      viewerLeft ? colorPlayer : colorEnemy, viewerLeft ? player : enemy);
    rightPlayer->Setup(script->DefenderInfo(), script->DefHeroes(), script->DefForces(),
                       script->LastRevealedDefenderSlot(), viewerLeft ? colorEnemy : colorPlayer,
                       viewerLeft ? enemy : player);

    // A script that cannot be read to its end is shown up to the turn that breaks it.
    reach = CheckScript(*script);
    Random& random = Services::Current().Random();
    const auto& rounds = script->Rounds().OriginalValues();
    // Entry n of both lists belongs to the same turn, counted across rounds. Rounds of 3, 2 and 4
    // turns with a reach of 4 give entries 0 to 3, the last from the second round.
    for (int round = 0, counted = 0; round < std::ssize(rounds) && counted < reach.Turns; ++round) {
        for (int turn = 0; turn < rounds[static_cast<size_t>(round)]->Turns().Count() && counted < reach.Turns;
             ++turn, ++counted) {
            listScripts.push_back(DataHelper::CombatTurnText(*script, round, turn, random));
            attackerTurns.push_back(rounds[static_cast<size_t>(round)]->Turns()[turn]->IsAttacker());
        }
    }
    battleLog.SetText("");
    campEffect.SetActive(false);
}

void BattleUI::OnStart()
{
    StartRoutine(Replay());
}

void BattleUI::OnUIRemoved()
{
    for (const auto& [heroId, portrait] : heroTextures)
        UIHelper::UnloadHeroImage(heroId);
    heroTextures.clear();
}

// Takes hold between rounds: PlayRound looks at the flag before a round's first turn, so a round
// under way plays to its end. A replay that ends while paused does not open the result by itself.
void BattleUI::Pause()
{
    runningScript = !runningScript;
    buttonPause.SetProperty("paused", !runningScript);
}

void BattleUI::Exit()
{
    dialogAnim->Close();
}

// Opens the result at most once, since didShowResult is set before the dialog opens. The written
// report can be opened from there, and closing either one hands onExit the result dialog as a weak
// reference. Revenge is passed on only if it is open and has a callback.
void BattleUI::ShowResult()
{
    runningScript = false;
    if (didShowResult || !script)
        return;
    didShowResult = true;
    OpenBattleReward(script, Owned([this](BattleRewardUI& result) {
                         const Weak<UIController> resultUI(result);
                         Callback<> revenge;
                         if (isRevenged && onRevenge)
                             revenge = Owned([this, resultUI] { onRevenge({resultUI}); });
                         OpenBattleReport(isDefender, script, isRevenged,
                                          Owned([this, resultUI] { onExit({resultUI}); }), revenge);
                     }),
                     Owned([this](BattleRewardUI& result) { onExit({Weak<UIController>(result)}); }));
}

BattlePlayer& BattleUI::Player(Side side) const
{
    return side == Side::Left ? *leftPlayer : *rightPlayer;
}

const Sprite& BattleUI::Portrait(Side side) const
{
    static const Sprite none;
    const Ref<HeroModel> hero = Player(side).GetActiveHero();
    const auto found = hero ? heroTextures.find(hero->Id()) : heroTextures.end();
    return found == heroTextures.end() ? none : found->second;
}

void BattleUI::MarkCamp(int base, bool playerWin) const
{
    if (const BattleCamp* camp = battleMap ? battleMap->Camp(base) : nullptr)
        camp->Show(playerWin);
}

void BattleUI::PutCampEffect(int base) const
{
    const BattleCamp* camp = battleMap ? battleMap->Camp(base) : nullptr;
    campEffect.SetActive(camp != nullptr);
    if (camp) {
        campEffect.SetParent(camp->GetNode());
        campEffect.SetPosition({0, 0});
    }
}

Routine BattleUI::Replay()
{
    while (!script)
        co_await NextFrame();
    const auto& rounds = script->Rounds().OriginalValues();
    // Without rounds there is nothing to play: the camps take the viewer's result at once, and the
    // result dialog is not opened from here.
    if (rounds.empty()) {
        for (int base = 0; base < script->NumDefenderBases(); ++base)
            MarkCamp(base, script->ViewerWon());
        ended = true;
        co_return;
    }

    // One portrait at a time, each hero once.
    for (const auto* heroes : {&script->AtkHeroes(), &script->DefHeroes()}) {
        for (const auto& hero : heroes->OriginalValues()) {
            const int heroId = hero->Id();
            if (heroTextures.contains(heroId))
                continue;
            // The next request waits until this one's callback has stored a sprite. An id already
            // in the map is skipped, so a hero found on both sides is loaded once.
            UIHelper::GetHeroImage(heroId,
                                   Owned([this, heroId](const Sprite& portrait) { heroTextures[heroId] = portrait; }));
            while (!heroTextures.contains(heroId))
                co_await NextFrame();
        }
    }
    co_await Seconds(PortraitsShownFor);

    runningScript = true;
    roundIdx = textIdx = 0;
    // Starting at -1 lets PlayRound begin marking at base 0: a first round at base 2 marks 0 and 1
    // as undefended.
    atkId = defId = -1;
    usedTacticsLeft.clear();
    usedTacticsRight.clear();
    while (roundIdx < std::ssize(rounds) && !ended)
        co_await PlayRound(roundIdx);
}

Routine BattleUI::PlayRound(int round)
{
    const RoundScript& current = *script->Rounds()[round];
    // Bases between the last one fought over and this one had nobody to defend them.
    for (int base = defId + 1; base < current.DefId(); ++base)
        MarkCamp(base, script->IsAttacker());
    turnIdx = 0;
    // A round that begins past the last readable turn ends the replay here, before attackerTurns
    // would be read out of range.
    if (textIdx >= std::ssize(attackerTurns)) {
        EndReplay();
        co_return;
    }
    playerAtk = attackerTurns[static_cast<size_t>(textIdx)] ? Side::Left : Side::Right;
    playerDef = playerAtk == Side::Left ? Side::Right : Side::Left;
    defId = current.DefId();
    atkId = current.AtkId();
    PutCampEffect(defId);
    shoutIdx = -1;
    atkTurn = defTurn = false;
    while (!runningScript)
        co_await NextFrame();

    while (true) {
        if (textIdx >= std::ssize(listScripts)) {
            EndReplay();
            co_return;
        }
        co_await Step();
        if (textIdx >= std::ssize(listScripts)) {
            EndReplay();
            co_return;
        }
        if (turnIdx < current.Turns().Count())
            continue;
        co_await ChangeRound();
        co_return;
    }
}

// Chooses what to show from t, whether the attacker acts in this turn, and from a and d, the slots
// facing each other. A shout without a line uses up no turn; it sets a flag that closes its own
// branch, so the next call handles the same turn differently.
Routine BattleUI::Step()
{
    const bool t = attackerTurns[static_cast<size_t>(textIdx)];
    const int a = atkId, d = defId;
    if (a == d) {
        if (atkTurn && defTurn) {
            co_await Exchange();
        } else if (!defTurn && usedTacticsRight.contains(d) && t) {
            // This defender used his tactic in an earlier round, so he shouts first; the
            // attacker's turn itself is left for a later call.
            co_await Shout(Side::Right, GetCombatText(-1), false);
            defTurn = true;
        } else if (t) {
            atkTurn = true;
            co_await TacticBanner(Side::Left, a);
        } else {
            defTurn = true;
            co_await TacticBanner(Side::Right, d);
        }
    } else if (a < d) {
        if (!atkTurn && usedTacticsLeft.contains(a) && !t) {
            co_await Shout(Side::Left, GetCombatText(-1), false);
            atkTurn = true;
        } else if (t) {
            atkTurn = true;
            co_await TacticBanner(Side::Left, a);
        } else if (defTurn) {
            co_await Exchange();
        } else {
            atkTurn = true;
            co_await TacticBanner(Side::Right, d);
        }
    } else {
        if (atkTurn) {
            defTurn = true;
            co_await Shout(playerDef, GetCombatText(shoutIdx), true);
        } else if (!usedTacticsRight.contains(d)) {
            atkTurn = true;
            shoutIdx = -1;
            co_await TacticBanner(Side::Right, d);
        } else {
            atkTurn = true;
            // The opening shout is remembered, so that the answer given with the turn's line on
            // the next call can pick another text.
            shoutIdx = GetCombatText(-1);
            co_await Shout(playerAtk, shoutIdx, false);
        }
    }
}

void BattleUI::ShowLine()
{
    battleLog.SetText(listScripts[static_cast<size_t>(textIdx)]);
    ShowEffect(roundIdx, turnIdx);
    ShowDamage(roundIdx, turnIdx);
}

// The two indices must move together: turnIdx restarts in each round, while textIdx runs on
// through the whole script.
void BattleUI::ConsumeTurn()
{
    ++turnIdx;
    ++textIdx;
}

// Expects the turn to be consumed already: with 9 turns, a textIdx of 9 gives 0 and 8 gives the
// full wait. The sum covers unreadable turns too, so a script cut short still waits after its last
// shown turn.
double BattleUI::WaitAfterTurn(double seconds) const
{
    const int turns =
        std::accumulate(script->Rounds().OriginalValues().begin(), script->Rounds().OriginalValues().end(), 0,
                        [](int sum, const auto& round) { return sum + round->Turns().Count(); });
    return textIdx >= turns ? 0 : seconds;
}

Routine BattleUI::TacticBanner(Side side, int slot)
{
    std::string text = GetHeroTacticsText(slot, side == Side::Left);
    (side == Side::Left ? usedTacticsLeft : usedTacticsRight).insert(slot);
    return Banner(side, std::move(text), true);
}

// An index outside the list gives an empty text, which covers the 0 that GetCombatText returns for
// an empty list.
Routine BattleUI::Shout(Side side, int shout, bool withLine)
{
    const bool known = shout >= 0 && shout < std::ssize(combatTexts);
    return Banner(side, known ? combatTexts[static_cast<size_t>(shout)] : "", withLine);
}

// The text is taken by value so that the coroutine owns it; a reference would point at a string
// gone once TacticBanner returns. With a line, the log, effect and damage appear when the clip
// reports its text, and the turn is consumed after the banner ends.
Routine BattleUI::Banner(Side side, std::string text, bool withLine)
{
    BattlePlayer& player = Player(side);
    player.PlayHeroEffect(Portrait(side), text);
    if (withLine) {
        while (!player.IsEffectTextShown())
            co_await NextFrame();
        ShowLine();
    }
    while (!player.IsEffectEnd())
        co_await NextFrame();
    player.HideHeroEffect();
    if (!withLine)
        co_return;
    ConsumeTurn();
    if (const double wait = WaitAfterTurn(AfterBanner); wait > 0)
        co_await Seconds(wait);
}

Routine BattleUI::Exchange()
{
    battleLog.SetText(listScripts[static_cast<size_t>(textIdx)]);
    ShowDamage(roundIdx, turnIdx);
    // ShowDamage needs the indices of the current turn and WaitAfterTurn those of the next, so
    // this call stands between them.
    ConsumeTurn();
    if (const double wait = WaitAfterTurn(AfterExchange); wait > 0)
        co_await Seconds(wait);
}

Routine BattleUI::ChangeRound()
{
    ++roundIdx;
    if (roundIdx >= script->Rounds().Count())
        co_return;
    const RoundScript& next = *script->Rounds()[roundIdx];
    const bool leftSwaps = next.AtkId() != atkId;
    const bool rightSwaps = next.DefId() != defId;
    // Started without being awaited, so that both sides can swap at the same time; the flag
    // checked below tells when the left is done.
    if (leftSwaps)
        leftPlayer->StartRoutine(leftPlayer->NextHeroEnterBattle(next.AtkId()));
    if (rightSwaps) {
        // Here defId still names the base just lost. Going from base 1 to 4, this marks 1, and
        // PlayRound marks 2 and 3 when the next round starts.
        MarkCamp(defId, script->IsAttacker());
        campEffect.SetActive(false);
        co_await rightPlayer->NextHeroEnterBattle(next.DefId());
    }
    while (leftPlayer->WaitingNextHeroEnterBattle)
        co_await NextFrame();
    co_await Seconds(AfterSwaps);
}

void BattleUI::EndReplay()
{
    ended = true;
    const bool viewerWon = script->ViewerWon();
    // The camp last fought over and those after it take the final result: with 5 bases and defId
    // 3, these are 3 and 4. The max covers an end that comes before a round has set defId.
    for (int base = std::max(defId, 0); base < script->NumDefenderBases(); ++base)
        MarkCamp(base, viewerWon);
    campEffect.SetActive(false);
    if (runningScript && PlayerSession::Current().IsTutorialFinished()) {
        runningScript = false;
        ShowResult();
    }
}

// Without a known tactic in the slot the text is empty. Where there are two texts, an odd draw
// takes HeroText2, so both come up about equally often.
std::string BattleUI::GetHeroTacticsText(int baseId, bool isAtk) const
{
    const FightScriptArmyForceParams& forces = isAtk ? script->AtkForces() : script->DefForces();
    const ChienPhapInfo* tactic =
        forces.Contains(baseId) ? ChienPhapInfo::Find(forces.GetTroop(baseId)->ChienPhapId()) : nullptr;
    if (!tactic)
        return {};
    if (tactic->HeroText2.empty())
        return tactic->HeroText1;
    return Services::Current().Random().Range(0, 50) % 2 == 1 ? tactic->HeroText2 : tactic->HeroText1;
}

// Picks among the first ten shouts at most, leaving out excludeIdx. The draw is made from one
// fewer, and values from excludeIdx on move up by one: with 4 excluded, 3 stays 3 and 4 becomes 5.
// With one text or none it returns 0, even if 0 is excluded.
int BattleUI::GetCombatText(int excludeIdx) const
{
    const int count = static_cast<int>(std::min<size_t>(combatTexts.size(), 10));
    if (count <= 1)
        return 0;
    if (excludeIdx < 0 || excludeIdx >= count)
        return Services::Current().Random().Range(0, count);
    const int pick = Services::Current().Random().Range(0, count - 1);
    return pick >= excludeIdx ? pick + 1 : pick;
}

void BattleUI::ShowEffect(int round, int turn)
{
    const CombatTurnPack& pack = *script->Rounds()[round]->Turns()[turn];
    const Kind kind = pack.GetKind();
    if (kind != Kind::TacticKill && kind != Kind::TacticEffect)
        return;
    const ChienPhapInfo* tactic = ChienPhapInfo::Find(pack[Key::Tactic]);
    if (!tactic)
        return;
    BattlePlayer& acting = pack.IsAttacker() ? *leftPlayer : *rightPlayer;
    BattlePlayer& other = pack.IsAttacker() ? *rightPlayer : *leftPlayer;
    switch (tactic->EffectTarget) {
    case Actor:
        acting.TakeEffect(tactic->id, pack[Key::ActingHero], true);
        break;
    case ActorSide:
        acting.TakeEffect(tactic->id, 0, true);
        break;
    case Target:
        // A turn may name no target hero, so the pack is asked first; -1 is then passed, the same
        // value as for the whole side.
        other.TakeEffect(tactic->id, pack.Contains(Key::TargetHero) ? pack[Key::TargetHero] : -1, false);
        break;
    case TargetSide:
        other.TakeEffect(tactic->id, -1, false);
        break;
    default:
        break;
    }
}

void BattleUI::ShowDamage(int round, int turn)
{
    const CombatTurnPack& pack = *script->Rounds()[round]->Turns()[turn];
    BattlePlayer& acting = pack.IsAttacker() ? *leftPlayer : *rightPlayer;
    BattlePlayer& other = pack.IsAttacker() ? *rightPlayer : *leftPlayer;
    switch (pack.GetKind()) {
    case Kind::Exchange:
    case Kind::OtherExchange: {
        // Losses of an exchange are stored by viewer and opponent, not by who acts, so for a
        // defending viewer ViewerLosses falls on the right side.
        BattlePlayer& viewer = script->IsAttacker() ? *leftPlayer : *rightPlayer;
        BattlePlayer& opponent = script->IsAttacker() ? *rightPlayer : *leftPlayer;
        viewer.TakeDamage(pack[Key::ViewerLosses]);
        opponent.TakeDamage(pack[Key::OpponentLosses]);
        break;
    }
    case Kind::TacticKill:
    case Kind::TacticEffect:
        // Tactic 24 costs the acting side its own soldiers, 22 goes to the other side through
        // TakeDamageAll with the whole pack, and the rest strike with the single figure under
        // Killed.
        if (pack[Key::Tactic] == SacrificeTactic)
            acting.TakeDamage(pack[Key::OwnLosses]);
        else if (pack[Key::Tactic] == AreaTactic)
            other.TakeDamageAll(pack);
        else
            other.TakeDamage(pack[Key::Killed]);
        break;
    default:
        break;
    }
}

} // namespace velmor
