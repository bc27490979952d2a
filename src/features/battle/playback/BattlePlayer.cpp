/*
 * Plays one side of a recorded battle: a troop in front, a queue behind it, and a bar for the
 * whole side. Setup must run first; it copies the force, picks the first fielded slot and fills
 * the queue. TakeDamage and TakeDamageAll lower the troops in that copy and the side's total, then
 * the tiles. NextHeroEnterBattle swaps tiles until the wanted slot is in front. Totals are
 * weighted by each soldier type's Unit, while tiles and troops count plain soldiers.
 */
#include "features/battle/playback/BattlePlayer.h"

#include "base/Numbers.h"
#include "data/tables/battle/SoldierInfo.h"
#include "engine/core/Time.h"
#include "framework/sync/SyncArrayObject.h"
#include "framework/ui/ActionEaseInverval.h"
#include "framework/ui/StringHelper.h"
#include "state/models/fight/CombatTurnPack.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>
#include <limits>

namespace velmor {

namespace {

// Used twice in a swap, first for the tile that leaves and then for the one that comes forward, so
// a swap takes about 0.6 seconds.
constexpr float SwapSeconds = 0.3f;
/// How far the leaving tile slides out, towards its own edge of the screen.
constexpr float LeavingX = -105;
/// From the top of the side, under its name and totals, to the centre of the tile in front.
constexpr float FrontFromTop = 110 + 133;
// The distance between queue tiles is also how far they move up in a swap, so each one lands where
// the tile before it stood.
constexpr float QueueStep = 95;
constexpr float QueueScale = 0.6f;
/// From the centre of the tile in front to the centre of the first one in the queue.
constexpr float FirstInQueue = 110;
// Slots count from 0, so the last one is one less than the most troops a force can have.
constexpr int LastSlot = FightScriptArmyForceParams::MAX_TROOPS_SIZE - 1;

int UnitOf(int soldierType)
{
    const SoldierInfo* soldier = SoldierInfo::Find(soldierType);
    // An unknown soldier type weighs 1, so its losses still show in the total.
    return soldier ? soldier->Unit : 1;
}

} // namespace

VELMOR_CONTROLLER(BattleHero);
VELMOR_CONTROLLER(BattleHeroEffect);
VELMOR_CONTROLLER(BattlePlayer);

void BattleHero::Init(const HeroModel* hero, const PackTroopParams& troop, Color hpColor, bool enterBattle)
{
    hpBar.SetProperty("color", hpColor);
    heroImage.SetSprite(UIHelper::GetHeroIcon(troop.HeroId()));
    sliderHP.SetValue(1);
    // The count at the start stays the divisor for every later loss on this tile.
    deploySoldiers = troop.DeployedNumber();
    // A script's power below zero reads as none.
    heroPower.SetText(StringHelper::FormatNumberDecimal(hero ? std::max(hero->Power(), 0) : 0));
    soldierType.SetSprite(UIHelper::GetSoldierIcon(troop.SoldierId()));
    GetNode().SetActive(true);
    if (enterBattle)
        ShowDetail();
}

void BattleHero::ShowDetail() const
{
    details.SetActive(true);
}

void BattleHero::TakeDmg(int soldiers)
{
    // Each loss takes its share of the starting count: with 200 soldiers, a loss of 50 moves the
    // bar from 1 to 0.75. A tile that started with none goes straight to 0, which avoids a
    // division by zero.
    const double left = deploySoldiers > 0 ? sliderHP.Value() - static_cast<double>(soldiers) / deploySoldiers : 0;
    sliderHP.SetValue(std::max(left, 0.0));
}

void BattleHeroEffect::OnCreate()
{
    animator.OnEvent("EffectTextShown").Add(Owned([this] { IsTextShown = true; }));
    animator.OnEvent("EffectEnd").Add(Owned([this] { IsEffectEnd = true; }));
}

void BattleHeroEffect::Play(const Sprite& heroTexture, std::string_view text)
{
    // Both flags are lowered before the animation starts, so they can only be raised again by
    // events that come after this point.
    IsTextShown = IsEffectEnd = false;
    GetNode().SetActive(true);
    heroImage.SetSprite(heroTexture);
    heroText.SetText(text);
    animator.Play("hero_effect");
}

void BattlePlayer::Setup(const IndexModel& playerInfo, const SyncArrayObject<HeroModel>& sideHeroes,
                         const FightScriptArmyForceParams& sideForces, int lastDefId, Color color,
                         const Sprite& hpSprite)
{
    // Only the address is kept, so the hero array must outlive the calls that look heroes up in
    // it.
    heroes = &sideHeroes;
    // Losses are written to this clone and leave the script's force as it was.
    forces = sideForces.Clone<FightScriptArmyForceParams>();
    totalSoldiers = 0;
    hpColor = color;
    // A negative or missing last slot gives 0, which no fielded hero has, so the queue is then not
    // cut short.
    lastHeroId = lastDefId >= 0 && forces->Contains(lastDefId) ? forces->GetTroop(lastDefId)->HeroId() : 0;
    playerName.SetText(UIHelper::FixStringName(playerInfo.RoleId()));
    hpBar.SetSprite(hpSprite);
    totalHP.SetProperty("color", color);

    // If slots 0 and 1 are not fielded and slot 2 is, the search ends at 2. It stops on the last
    // slot even if that one is not fielded, and an empty force leaves it at 0.
    const int lastSlot = std::min(forces->Count() - 1, LastSlot);
    activeTroopId = 0;
    while (activeTroopId < lastSlot && !IsFielded(activeTroopId))
        ++activeTroopId;
    front = &*activeHero;
    // The search may have ended on a slot without a fielded troop, so the slot is checked again
    // before the tile is shown.
    if (forces->Contains(activeTroopId) && forces->GetTroop(activeTroopId)->HeroId() > 0) {
        const auto troop = forces->GetTroop(activeTroopId);
        const Ref<HeroModel> hero = GetActiveHero();
        front->Init(hero.Get(), *troop, color, true);
        totalSoldiers += Weighted(activeTroopId, troop->DeployedNumber());
    } else {
        front->GetNode().SetActive(false);
    }

    queue.clear();
    queueSlots.clear();
    for (BattleHero& tile : remainHeroes)
        tile.GetNode().SetActive(false);
    // Nobody waits behind the front when it is already the last troop to fight.
    if (lastDefId != activeTroopId) {
        for (int slot = activeTroopId + 1; slot <= LastSlot && std::ssize(queue) < remainHeroes.Count(); ++slot) {
            if (!IsFielded(slot))
                continue;
            const auto troop = forces->GetTroop(slot);
            // Tiles are filled without gaps: fielded slots 1 and 3 take tiles 0 and 1, and
            // queueSlots then holds 1 and 3 at the same indices as queue.
            BattleHero& tile = remainHeroes[static_cast<int>(queue.size())];
            const Ref<HeroModel> hero = heroes->Find([&](const HeroModel& h) { return h.Id() == troop->HeroId(); });
            tile.Init(hero.Get(), *troop, color, false);
            queue.push_back(&tile);
            queueSlots.push_back(slot);
            totalSoldiers += Weighted(slot, troop->DeployedNumber());
            // The last hero to fight is queued before the loop stops, so later troops are neither
            // shown nor counted.
            if (troop->HeroId() == lastHeroId)
                break;
        }
    }
    nextHeroIdx = 0;
    remainSoldiers = totalSoldiers;
    ShowTotals();
    Arrange();
}

Ref<HeroModel> BattlePlayer::GetActiveHero() const
{
    if (!heroes || !forces->Contains(activeTroopId))
        return nullptr;
    const int heroId = forces->GetTroop(activeTroopId)->HeroId();
    return heroes->Find([heroId](const HeroModel& hero) { return hero.Id() == heroId; });
}

bool BattlePlayer::IsFielded(int slot) const
{
    if (!forces->Contains(slot))
        return false;
    const auto troop = forces->GetTroop(slot);
    // A troop takes part only with a hero, at least one soldier and a soldier type.
    return troop->HeroId() > 0 && troop->DeployedNumber() > 0 && troop->SoldierId() > 0;
}

int64_t BattlePlayer::Weighted(int slot, int soldiers) const
{
    // The widening comes before the product, so a large troop times its Unit does not overflow an
    // int.
    return static_cast<int64_t>(soldiers) * UnitOf(forces->GetTroop(slot)->SoldierId());
}

void BattlePlayer::ShowTotals()
{
    remainSoldiers = std::max<int64_t>(remainSoldiers, 0);
    // A side that started with nothing shows an empty bar instead of dividing by zero.
    totalHP.SetValue(totalSoldiers < 1 ? 0 : static_cast<double>(remainSoldiers) / static_cast<double>(totalSoldiers));
    allSoldiers.SetText(StringHelper::FormatNumber(remainSoldiers));
}

void BattlePlayer::Lose(int slot, int soldiers)
{
    const auto troop = forces->GetTroop(slot);
    // A troop never stands below 0, so that its swap out takes nothing back from the total.
    const int64_t left = static_cast<int64_t>(troop->DeployedNumber()) - soldiers;
    // A troop of 300 that loses 450 is left at 0.
    troop->SetDeployedNumber(static_cast<int>(Clamp<int64_t>(left, 0, std::numeric_limits<int>::max())));
    remainSoldiers -= Weighted(slot, soldiers);
}

void BattlePlayer::PlayHeroEffect(const Sprite& hero, std::string_view text)
{
    effectHero->Play(hero, text);
}

void BattlePlayer::HideHeroEffect() const
{
    effectHero->GetNode().SetActive(false);
}

void BattlePlayer::TakeEffect(int cpId, int heroId, bool up)
{
    Image icon = effectTemplate.Add();
    icon.SetSprite(UIHelper::GetChienPhapIcon(cpId));
    icon.SetProperty("up", up);
    // Icons are kept by hero id, so that SwapOnce can remove them when that hero leaves.
    takenEffects[heroId].push_back(icon);
}

void BattlePlayer::TakeDamage(int soldiers)
{
    if (!forces->Contains(activeTroopId))
        return;
    // The troop and total are lowered first, since ShowTotals draws from remainSoldiers.
    Lose(activeTroopId, soldiers);
    ShowTotals();
    if (front)
        front->TakeDmg(soldiers);
}

void BattlePlayer::TakeDamageAll(const CombatTurnPack& combatTurn)
{
    // Slots are taken in order from the one in front, and the walk ends at the first slot that the
    // force lacks.
    for (int slot = activeTroopId; slot <= LastSlot && forces->Contains(slot); ++slot) {
        if (combatTurn.Contains(CombatTurnPack::SlotLosses + slot)) {
            const int soldiers = combatTurn[CombatTurnPack::SlotLosses + slot];
            Lose(slot, soldiers);
            // The tile of a later slot is the queue tile that slot filled; a slot that is not shown has none.
            if (slot == activeTroopId && front) {
                front->TakeDmg(soldiers);
            } else {
                // Queue entries before nextHeroIdx have already come forward, so the search starts
                // behind them.
                for (size_t i = static_cast<size_t>(nextHeroIdx); i < queue.size(); ++i) {
                    if (queueSlots[i] == slot)
                        queue[i]->TakeDmg(soldiers);
                }
            }
        }
        // The check follows the slot's own loss, so the last hero's troop is still hit.
        if (lastHeroId > 0 && forces->GetTroop(slot)->HeroId() == lastHeroId)
            break;
    }
    ShowTotals();
}

void BattlePlayer::Arrange()
{
    const Vector2 size = GetNode().Size();
    // Positions are measured from the centre of the side: at a height of 1000 the front stands at
    // 500 - 243 = 257, and the first two queue tiles at 147 and 52.
    frontAt = {0, size.y / 2 - FrontFromTop};
    front->GetNode().SetPosition(frontAt);
    front->GetNode().SetScale(1);
    front->GetNode().SetOpacity(1);
    for (int i = 0; i < remainHeroes.Count(); ++i) {
        const Node tile = remainHeroes[i].GetNode();
        tile.SetPosition({0, frontAt.y - FirstInQueue - QueueStep * static_cast<float>(i)});
        tile.SetScale(QueueScale);
    }
}

Routine BattlePlayer::NextHeroEnterBattle(int nextTroopId)
{
    // With slot 0 in front and slots 1 and 3 fielded, a call for slot 3 makes two swaps. The flag
    // stays up until the last one has finished.
    WaitingNextHeroEnterBattle = true;
    // One swap for each troop passed over; a swap with nobody left to come forward ends the swaps.
    while (activeTroopId != nextTroopId && nextHeroIdx < std::ssize(queue))
        co_await SwapOnce();
    WaitingNextHeroEnterBattle = false;
}

Routine BattlePlayer::SwapOnce()
{
    const Node leaving = front->GetNode();
    const Vector2 from = leaving.Position();
    // The sign of leftOrRight picks the direction: 1 moves the tile by -105 and -1 by 105.
    const Vector2 out{from.x + LeavingX * static_cast<float>(leftOrRight), from.y};
    ActionEaseInverval moveOut(SwapSeconds, TweenType::Cubic_EaseOut);
    do {
        const float t = moveOut.Step(Time::Delta());
        leaving.SetPosition(Lerp(from, out, t));
        leaving.SetOpacity(1 - t);
        co_await NextFrame();
    } while (!moveOut.IsFinished());

    if (forces->Contains(activeTroopId)) {
        // Soldiers still standing in the leaving troop drop out of the side's total: 40 of a type
        // with Unit 2 take off 80.
        remainSoldiers -= Weighted(activeTroopId, forces->GetTroop(activeTroopId)->DeployedNumber());
        ShowTotals();
        const int heroId = forces->GetTroop(activeTroopId)->HeroId();
        // A hero without icons gets an empty entry from this lookup, and the erase below removes
        // it again.
        for (const Node& icon : takenEffects[heroId])
            icon.Destroy();
        takenEffects.erase(heroId);
    }
    leaving.SetActive(false);
    // The queue must still hold a tile here, which the loop in NextHeroEnterBattle checks before
    // each swap.
    front = queue[static_cast<size_t>(nextHeroIdx++)];
    const int lastSlot = std::min(forces->Count() - 1, LastSlot);
    // Slots that are not fielded have no queue tile, so the index skips them as it did in Setup.
    ++activeTroopId;
    while (activeTroopId < lastSlot && !IsFielded(activeTroopId))
        ++activeTroopId;

    const Node coming = front->GetNode();
    const Vector2 comingFrom = coming.Position();
    std::vector<std::pair<Node, Vector2>> behind;
    // Starting positions are recorded before the move, because each frame sets an offset from
    // them; reading the current position instead would add up the steps.
    for (size_t i = static_cast<size_t>(nextHeroIdx); i < queue.size(); ++i)
        behind.emplace_back(queue[i]->GetNode(), queue[i]->GetNode().Position());
    ActionEaseInverval moveUp(SwapSeconds, TweenType::Cubic_EaseIn);
    do {
        const float t = moveUp.Step(Time::Delta());
        for (const auto& [tile, at] : behind)
            tile.SetPosition({at.x, at.y + QueueStep * t});
        coming.SetPosition(Lerp(comingFrom, frontAt, t));
        coming.SetScale(Lerp(QueueScale, 1.0f, t));
        co_await NextFrame();
    } while (!moveUp.IsFinished());
    // Queue tiles were set up without their details, which appear once the tile has reached the
    // front.
    front->ShowDetail();
}

} // namespace velmor
