/*
 * Fills a pop-up with pooled reward cells and leads it through its states. `Enter` stops running
 * routines and empties the pools before it sets the next state, so cells are added only after it.
 * Single rewards are visible at once and close with a fade. A reveal adds its cells transparent,
 * and a routine then bursts them in one after another and finally brings back the button.
 */
#include "ui_common/rewards/GiftCodeRewardsUI.h"

#include "base/Numbers.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/ui/ActionEaseInverval.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/GameUI.h"
#include "ui_common/heroes/BattleRewardHeroExp.h"
#include "ui_common/heroes/RecruitAnimEffect.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/inventory/InventoryGemCell.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/rewards/GiftResourceCell.h"
#include "ui_common/rewards/RewardRow.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float SecondsBetweenCells = 0.15f;
constexpr float SecondsBeforeConfirm = 0.5f;

} // namespace

VELMOR_CONTROLLER(GiftCodeRewardsUI);

/// Pooled cells come back in any order, so each goes to the end of the grid.
template <class Cell>
decltype(auto) GiftCodeRewardsUI::AddCell(Template<Cell>& kind)
{
    // `decltype(auto)` passes on exactly what `Add` returns, reference or value. A plain node is
    // stored as it is and a controller through its node, so `cells` can hold both.
    decltype(auto) cell = kind.Add();
    if constexpr (std::is_base_of_v<Node, Cell>)
        cells.push_back(cell);
    else
        cells.push_back(cell.GetNode());
    cells.back().BringToFront();
    // Set in both cases, because a pooled cell may still have the opacity of its last use. The
    // state must therefore be entered before cells are added.
    cells.back().SetOpacity(state == State::Revealing ? 0 : 1);
    emptyNote.SetActive(false);
    return cell;
}

void GiftCodeRewardsUI::SetGiftTile(std::string_view title) const
{
    // A reveal has set its own title, which stays until the reveal is over.
    if (state != State::Revealing)
        giftTitle.SetText(title);
}

void GiftCodeRewardsUI::ShowGiftRewards(const GiftPack& gift, bool isBounty)
{
    if (state == State::Revealing)
        return;
    // This also stops a fade under way, which would otherwise hide the new rewards when it ends.
    Enter(State::Single);
    AddHeroes(gift);
    AddGoods(gift, true);
    AddResources(gift, isBounty);
    for (const auto& [key, update] : gift.UpdateHeroes())
        AddCell(heroExp).Show(*update);
}

void GiftCodeRewardsUI::ShowGiftRewards(const std::vector<std::vector<int>>& rewards)
{
    if (state == State::Revealing)
        return;
    // Entering empties the grid, so it is skipped while single rewards are shown, and the rows add
    // up. After a finished reveal or during a fade the grid starts anew.
    if (state != State::Single)
        Enter(State::Single);
    for (const std::vector<int>& row : rewards)
        AddRow(RewardRow(row));
}

void GiftCodeRewardsUI::ShowGiftMulti(const GiftPack& gift)
{
    // Comes before the cells are added, so that `AddCell` makes them transparent.
    Enter(State::Revealing);
    giftTitle.SetText(TextData::getClientText(Text::RewardsTitle));
    // Started first, so that a reward that cannot be drawn does not leave the pop-up without its button.
    StartRoutine(Reveal());
    AddResources(gift, false);
    AddGoods(gift, false);
    AddHeroes(gift);
}

void GiftCodeRewardsUI::AddRow(const RewardRow& row)
{
    // An equipment row counts nothing: its third value is the quality.
    if (!IsReceived(row.Id(), row.Kind() == RewardKind::Equipment ? 1 : row.Amount()))
        return;
    switch (row.Kind()) {
    case RewardKind::Resource:
        return AddCell(giftResource).Show(row.Id(), row.Amount(), false);
    case RewardKind::Item:
        return AddCell(giftItem).ShowItem(row.Id(), row.Amount(), false);
    case RewardKind::Gem:
        return AddCell(giftGem).ShowGem(row.Id(), row.Amount(), false);
    case RewardKind::Equipment:
        return AddCell(giftEquip).ShowEquipmentOverview({.EquipId = row.Id()});
    // A kind without a cell here, such as a hero row, adds nothing.
    default:
        return;
    }
}

void GiftCodeRewardsUI::AddResources(const GiftPack& gift, bool isBounty)
{
    for (const auto& [id, resource] : gift.Resources())
        if (IsReceived(resource->Type(), resource->Quantity()))
            AddCell(giftResource).Show(resource->Type(), resource->Quantity(), isBounty);
}

void GiftCodeRewardsUI::AddGoods(const GiftPack& gift, bool optionCount)
{
    for (const auto& [key, item] : gift.Items())
        if (IsReceived(item->Type(), item->Quantity()))
            AddCell(giftItem).ShowItem(item->Type(), item->Quantity(), optionCount);
    // `optionCount` applies to the items alone; gems are shown with it off.
    for (const auto& [key, gem] : gift.Gems())
        if (IsReceived(gem->GemId(), gem->Quantity()))
            AddCell(giftGem).ShowGem(gem->GemId(), gem->Quantity(), false);
    for (const auto& [key, equipment] : gift.Equipments())
        AddCell(giftEquip).Show(equipment);
}

void GiftCodeRewardsUI::AddHeroes(const GiftPack& gift)
{
    for (const auto& [id, hero] : gift.ListHeroes())
        Image(AddCell(giftHero).FindNode("picture")).SetSprite(UIHelper::GetHeroIcon(hero->Id()));
}

void GiftCodeRewardsUI::HideGiftRewards()
{
    // A fade that is running is not started again, and a reveal, running or finished, ignores the
    // backdrop and the back key.
    if (state == State::Single)
        StartRoutine(FadeOut());
}

void GiftCodeRewardsUI::OnUpdate()
{
    // A dialog of the overlay layer lies over the pop-up, and the key is its own.
    if (!Scene::Current().BackKeyReleased() || GameUI::Instance().RootOverlayUI.IsActive() ||
        GameUI::Instance().IsEscapeKeyConsumed())
        return;
    // Consumed even when the state refuses to close, so that the key does not pass on to whatever
    // else checks for it.
    GameUI::Instance().ConsumedEscapeKey();
    HideGiftRewards();
}

void GiftCodeRewardsUI::Confirm()
{
    // A finished reveal closes at once, without the fade.
    if (state == State::Revealed)
        Enter(State::Hidden);
    else
        HideGiftRewards();
}

void GiftCodeRewardsUI::Enter(State next)
{
    // The routines stop first: the reveal walks through `cells`, which is cleared next, and either
    // routine would later overwrite the new state.
    StopAllRoutines();
    StoreRewards();
    state = next;
    GetNode().SetProperty("multi", next == State::Revealing);
    // A fade that ended or was stopped leaves the node partly or fully transparent.
    GetNode().SetOpacity(1);
    buttonConfirm.SetCaption(TextData::getClientText(Text::CollectRewards));
    buttonConfirm.SetActive(next != State::Revealing);
    SetActive(next != State::Hidden);
}

void GiftCodeRewardsUI::StoreRewards()
{
    cells.clear();
    giftResource.Resize(0);
    giftItem.Resize(0);
    giftGem.Resize(0);
    giftEquip.Resize(0);
    giftHero.Resize(0);
    heroExp.Resize(0);
    multiEffects.Resize(0);
    // `AddCell` hides the note with the first cell, so it stays only when no reward was added.
    emptyNote.SetActive(true);
}

Routine GiftCodeRewardsUI::FadeOut()
{
    state = State::FadingOut;
    for (ActionEaseInverval ease(FadeSeconds, TweenType::Back_EaseOut); !ease.IsFinished();) {
        co_await NextFrame();
        GetNode().SetOpacity(Lerp(1, 0, ease.Step(Time::Delta())));
    }
    // Must stay the last step, since `Enter` stops all routines, this one included.
    Enter(State::Hidden);
}

Routine GiftCodeRewardsUI::Reveal()
{
    // `ShowGiftMulti` starts this routine before it adds the cells, and the wait lets it finish.
    // The layouts are then brought up to date, because the bursts are placed by the cells'
    // rectangles.
    co_await NextFrame();
    Scene::Current().UpdateLayouts();
    // The list must not change during the waits in this loop. `ShowGiftRewards` refuses to add
    // while the state is `Revealing`, and `Enter` stops the routine before it clears the list.
    for (const Node& cell : cells) {
        PlayBurst(cell);
        co_await Seconds(SecondsBetweenCells);
    }
    co_await Seconds(SecondsBeforeConfirm);
    buttonConfirm.SetActive(true);
    state = State::Revealed;
}

void GiftCodeRewardsUI::PlayBurst(const Node& cell)
{
    RecruitAnimEffect& effect = multiEffects.Add();
    // The cell's centre relative to the pop-up's: 300 against 500 gives -200.
    effect.GetNode().SetPosition(cell.ScreenRect().Center() - GetNode().ScreenRect().Center());
    // The first callback makes the transparent cell visible. It copies the node, so it does not
    // depend on an element of `cells`, which may be cleared meanwhile.
    effect.Show(Owned([cell] { cell.SetOpacity(1); }), effect.Owned([&effect] { effect.SetActive(false); }));
}

} // namespace velmor
