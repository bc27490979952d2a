/*
 * Draws come in two kinds, normal and special, and the same methods serve both through a Kind that
 * bundles one card's widgets, its stage and its ticket ids and prices. A tap runs Draw, which
 * picks the payment and sends the request. The reply goes to the common pop-up for ten, or through
 * ShowGift to the ShowRewardEffect routine for one. That routine shares playingEffectx1,
 * effectEnded and the reveal handle with EndRewardEffect, which must undo whatever a stopped
 * routine left behind. The cards are redrawn by Refresh whenever the inventory version moves on.
 */
#include "features/heroes/recruit/RecruitHeroTabRecruit.h"

#include "app/GameFlow.h"
#include "app/sound/SoundScheduler.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "framework/ui/ActionEaseInverval.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/rewards/GiftPack.h"
#include "state/requests/heroes/HeroResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/DialogAnim.h"
#include "ui_common/heroes/RecruitAnimEffect.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/inventory/InventoryGemCell.h"
#include "ui_common/inventory/InventoryItemCell.h"

namespace velmor {
namespace {

// The overlay takes this long to darken and the same again to clear, so the two fades add half a
// second to a reveal.
constexpr float OverlaySeconds = 0.25f;
constexpr float OverlayAlpha = 0.65f;

// Fills a widget path from a card or stage name: "{0}.x1Free" with "normal" gives "normal.x1Free",
// and "trans{0}Effect.giftGem" with "Special" gives "transSpecialEffect.giftGem". A renamed node
// in the layout has to be matched here in both kinds at once.
std::string Id(std::string_view format, std::string_view name)
{
    return Format(format, name);
}

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

// Creates the template's cell on first use and hands out that same cell afterwards, so repeated
// draws do not pile up cells. It also switches the cell on, because HideCell may have switched it
// off after an earlier draw.
template <class Cell>
Cell& CellOf(Template<Cell>& cells)
{
    if (cells.Count() == 0)
        cells.Add();
    Cell& cell = cells[0];
    cell.SetActive(true);
    return cell;
}

// A template without a cell is left alone: nothing has been shown there yet, and hiding must not
// create one.
template <class Cell>
void HideCell(const Template<Cell>& cells)
{
    if (cells.Count() > 0)
        cells[0].SetActive(false);
}

} // namespace

VELMOR_CONTROLLER(RecruitHeroTabRecruit);

// Kind keeps a reference to its KindInfo, so these tables need static storage to outlive the tab.
// The last two numbers are the request types for one and for ten.
const RecruitHeroTabRecruit::KindInfo RecruitHeroTabRecruit::NormalInfo{
    ItemId::FreeNormalTicket, ItemId::NormalTicket, PriceId::RecruitNormal, PriceId::RecruitNormalTen, 3, 4};
const RecruitHeroTabRecruit::KindInfo RecruitHeroTabRecruit::SpecialInfo{
    ItemId::FreeSpecialTicket, ItemId::SpecialTicket, PriceId::RecruitSpecial, PriceId::RecruitSpecialTen, 5, 6};

// The card name is lower case and the stage name is capitalised because they fill different path
// patterns. Both have to mean the same kind, or a tap on one card would play on the other's stage.
RecruitHeroTabRecruit::Kind::Kind(RecruitHeroTabRecruit* tab, const KindInfo& info, std::string_view card,
                                  std::string_view name)
    : Info(info), x1Free(tab, Id("{0}.x1Free", card)), x1Cash(tab, Id("{0}.x1Cash", card)),
      x10Cash(tab, Id("{0}.x10Cash", card)), x1Inventory(tab, Id("{0}.x1Inventory", card)),
      x10Inventory(tab, Id("{0}.x10Inventory", card)), x1CashHolder(tab, Id("{0}.x1CashHolder", card)),
      x10CashHolder(tab, Id("{0}.x10CashHolder", card)), x1InventoryHolder(tab, Id("{0}.x1InventoryHolder", card)),
      x10InventoryHolder(tab, Id("{0}.x10InventoryHolder", card)), x1Item(tab, Id("{0}.x1Item", card)),
      x10Item(tab, Id("{0}.x10Item", card)), buttonX1(tab, Id("{0}.buttonX1", card)),
      buttonX10(tab, Id("{0}.buttonX10", card)), giftAvatar(tab, Id("trans{0}Effect.giftAvatar", name)),
      giftAvatarPicture(tab, Id("trans{0}Effect.giftAvatar.picture", name)),
      giftGold(tab, Id("trans{0}Effect.giftGold", name)), giftFood(tab, Id("trans{0}Effect.giftFood", name)),
      giftGoldHolder(tab, Id("trans{0}Effect.giftGoldHolder", name)),
      giftFoodHolder(tab, Id("trans{0}Effect.giftFoodHolder", name)),
      giftItem(tab, Id("trans{0}Effect.giftItem", name)), giftGem(tab, Id("trans{0}Effect.giftGem", name)),
      giftEquip(tab, Id("trans{0}Effect.giftEquip", name)), transEffect(tab, Id("trans{0}Effect", name)),
      overlay(tab, Id("overlay{0}", name)), effect(tab, Id("trans{0}Effect.effect", name))
{
}

RecruitHeroTabRecruit::RecruitHeroTabRecruit()
    : normal(this, NormalInfo, "normal", "Normal"), special(this, SpecialInfo, "special", "Special")
{
}

void RecruitHeroTabRecruit::OnCreate()
{
    // The handlers capture the pointer by value. It points at a member of this tab, so it stays
    // valid after the loop has ended.
    for (Kind* kind : {&normal, &special}) {
        const Sprite ticket = UIHelper::GetItemIcon(kind->Info.Ticket);
        kind->x1Item.SetSprite(ticket);
        kind->x10Item.SetSprite(ticket);
        kind->buttonX1.OnClick().Add(Owned([this, kind] { Draw(*kind, false); }));
        kind->buttonX10.OnClick().Add(Owned([this, kind] { Draw(*kind, true); }));
        kind->giftAvatar.OnClick().Add(Owned([this, kind] { ShowHero(*kind); }));
    }
}

// Going inactive changes nothing here. A reveal that is still marked as playing is ended on the
// next return to the tab, so the player does not come back to a dimmed stage.
void RecruitHeroTabRecruit::OnSwitch(bool active)
{
    if (!active)
        return;
    if (versionInventory.Changed(Client().Inventory().Version()))
        Refresh();
    if (playingEffectx1)
        EndRewardEffect();
}

void RecruitHeroTabRecruit::OnUpdate()
{
    // Tickets also come from elsewhere: the inventory, a mail, a patrol.
    if (versionInventory.Changed(Client().Inventory().Version()))
        Refresh();
}

// The reveal is stopped before the version is forgotten, which also releases the close lock. The
// dialog instance is reused, so a lock or overlay left on would still be there at the next
// opening.
void RecruitHeroTabRecruit::Clean()
{
    EndRewardEffect();
    versionInventory.Reset();
}

void RecruitHeroTabRecruit::Refresh()
{
    // The result is dropped on purpose: the call records the current version, so that OnUpdate
    // does not redraw a second time for the same change.
    versionInventory.Changed(Client().Inventory().Version());
    RefreshKind(normal);
    RefreshKind(special);
}

// Picks one payment to show per button, in the order in which Draw pays. For one draw that is free
// use, then ticket, then cash; for ten it is tickets or cash. With no free use and 3 tickets, the
// single button shows the tickets owned while the button for ten shows its cash price.
void RecruitHeroTabRecruit::RefreshKind(const Kind& kind) const
{
    const InventoryModel& inventory = Client().Inventory();
    const int free = inventory.GetItemCount(kind.Info.FreeTicket);
    const int tickets = inventory.GetItemCount(kind.Info.Ticket);
    constexpr int Ten = 10;
    // The three single-draw conditions exclude each other: free above 0, else tickets above 0,
    // else cash. Exactly one of them holds for counts of 0 or more.
    kind.x1Free.SetActive(free > 0);
    kind.x1InventoryHolder.SetActive(tickets > 0 && free == 0);
    kind.x10InventoryHolder.SetActive(tickets >= Ten);
    kind.x1CashHolder.SetActive(free == 0 && tickets == 0);
    kind.x10CashHolder.SetActive(tickets < Ten);

    const std::string owned = TextData::getClientText(Text::TicketsOwned, StringHelper::FormatNumberDecimal(tickets));
    kind.x10Inventory.SetText(owned);
    // Only the label that is visible gets a new text. The branches must therefore follow the same
    // order as the SetActive conditions above, or a stale text would show.
    if (free >= 1)
        kind.x1Free.SetText(TextData::getClientText(Text::FreeUsesLeft, free));
    else if (tickets < 1)
        kind.x1Cash.SetText(StringHelper::FormatNumberDecimal(Client().GetPrice(kind.Info.PriceOne)));
    else
        kind.x1Inventory.SetText(owned);
    kind.x10Cash.SetText(StringHelper::FormatNumberDecimal(Client().GetPrice(kind.Info.PriceTen)));
}

// The price is settled at the tap from the current inventory. Ten draws with 9 tickets send the
// full price of ten, as the tickets do not lower it; with 10 they send 0. A single draw sends 0 as
// soon as there is a ticket or a free use. The conditions must match RefreshKind, or the player
// would pay otherwise than the button says.
void RecruitHeroTabRecruit::Draw(Kind& kind, bool ten)
{
    // Clears the previous result before the request leaves, so an old reward is not on the stage
    // while the reply is awaited.
    HideRewards(kind);
    const InventoryModel& inventory = Client().Inventory();
    const int tickets = inventory.GetItemCount(kind.Info.Ticket);
    // Cash 0 pays with a ticket; a free ticket never pays for ten.
    int cash = 0;
    if (ten && tickets < 10)
        cash = Client().GetPrice(kind.Info.PriceTen);
    else if (!ten && tickets == 0 && inventory.GetItemCount(kind.Info.FreeTicket) == 0)
        cash = Client().GetPrice(kind.Info.PriceOne);

    GameFlow::Instance().NET_RecruitHero(ten ? kind.Info.TypeTen : kind.Info.TypeOne, cash,
                                         Owned([this, &kind, ten](const RecruitResponse& response) {
                                             // A failed draw shows no reward and leaves the card's
                                             // counts as they were.
                                             if (!response.Success())
                                                 return;
                                             if (ten)
                                                 GameUI::Instance().ShowRewardsMulti(response.Reward);
                                             else
                                                 ShowGift(response.Reward, kind);
                                             Refresh();
                                         }),
                                         true);
}

// Also resets heroId, so that ShowHero cannot open the hero of an earlier draw.
void RecruitHeroTabRecruit::HideRewards(Kind& kind) const
{
    kind.giftAvatar.SetActive(false);
    kind.giftGoldHolder.SetActive(false);
    kind.giftFoodHolder.SetActive(false);
    HideCell(kind.giftItem);
    HideCell(kind.giftGem);
    HideCell(kind.giftEquip);
    kind.heroId = 0;
}

// Fills the widget for the reward, then leaves it hidden for the routine to uncover. Resources are
// tested first, then items, gems, equipment and heroes, and a later group is not looked at once an
// earlier one has entries. A pack whose resources are neither food nor gold leaves the node empty
// and goes to the pop-up.
void RecruitHeroTabRecruit::ShowGift(const Ref<GiftPack>& gift, Kind& kind)
{
    HideRewards(kind);
    // Only the first kind of reward that the draw holds is shown; of several, the last one.
    Node reward;
    if (gift->Resources().Count() > 0) {
        // Gold and food may both get their text, but reward keeps the last match, and that is the
        // one holder which will be uncovered.
        for (const auto& [key, resource] : gift->Resources()) {
            if (resource->Type() == ResourceType::Food) {
                kind.giftFood.SetText(StringHelper::FormatNumber(resource->Quantity()));
                reward = kind.giftFoodHolder;
            } else if (resource->Type() == ResourceType::Gold) {
                kind.giftGold.SetText(StringHelper::FormatNumber(resource->Quantity()));
                reward = kind.giftGoldHolder;
            }
        }
    } else if (gift->Items().Count() > 0) {
        InventoryItemCell& cell = CellOf(kind.giftItem);
        for (const auto& [key, item] : gift->Items())
            cell.ShowItem(item->Type(), item->Quantity(), false);
        reward = cell.GetNode();
    } else if (gift->Gems().Count() > 0) {
        InventoryGemCell& cell = CellOf(kind.giftGem);
        for (const auto& [key, gem] : gift->Gems())
            cell.ShowGem(gem->GemId(), gem->Quantity(), false);
        reward = cell.GetNode();
    } else if (gift->Equipments().Count() > 0) {
        InventoryCell& cell = CellOf(kind.giftEquip);
        for (const auto& [key, equipment] : gift->Equipments())
            cell.Show(equipment);
        reward = cell.GetNode();
    } else if (gift->ListHeroes().Count() > 0) {
        for (const auto& [id, hero] : gift->ListHeroes()) {
            kind.giftAvatarPicture.SetSprite(UIHelper::GetHeroIcon(hero->Id()));
            // Remembered for a tap on the avatar, which goes through ShowHero.
            kind.heroId = hero->Id();
        }
        reward = kind.giftAvatar;
    }
    // Nothing that the stage can show: the common pop-up lists whatever came.
    if (!reward)
        return GameUI::Instance().ShowGiftRewards(gift);
    // CellOf has just switched the cell on, so it must be switched off again, or the reward would
    // be seen before the animation uncovers it.
    reward.SetActive(false);
    // The handle is kept so that EndRewardEffect can stop the routine halfway.
    reveal = StartRoutine(ShowRewardEffect(reward, kind));
}

// Locks the dialog, dims the screen, plays the animation, clears the dimming and unlocks. The node
// is taken by value because the routine lives on after ShowGift has returned; kind may be a
// reference since it is a member of the tab.
Routine RecruitHeroTabRecruit::ShowRewardEffect(Node reward, Kind& kind)
{
    LockClose(true);
    playingEffectx1 = true;
    if (const auto clip = Services::Current().Resources().LoadAudio("sound/effect/recruit"))
        GameFlow::Instance().Sound().PlayCastleSfx(*clip);

    // Order matters: the overlay goes to the front first and the stage after it, so the overlay
    // dims everything but the stage.
    kind.overlay.BringToFront();
    kind.transEffect.BringToFront();
    // Made transparent before it is switched on, otherwise the overlay could appear with the
    // opacity of an earlier use.
    kind.overlay.SetOpacity(0);
    kind.overlay.SetActive(true);
    co_await FadeOverlay(kind.overlay, 0, OverlayAlpha);

    if (kind.effect.Count() == 0)
        kind.effect.Add();
    RecruitAnimEffect& effect = kind.effect[0];
    // Reset before Show. Were it reset afterwards, an end reported during Show would be lost and
    // the loop below would never finish.
    effectEnded = false;
    // The first callback uncovers the reward in the course of the animation, the second one
    // releases the wait below.
    effect.Show(Owned([reward] { reward.SetActive(true); }), Owned([this] { effectEnded = true; }));
    while (!effectEnded)
        co_await NextFrame();
    effect.SetActive(false);

    co_await FadeOverlay(kind.overlay, OverlayAlpha, 0);
    kind.overlay.SetActive(false);
    // Reached only when the routine runs to its end. After an early stop EndRewardEffect does this
    // part instead.
    playingEffectx1 = false;
    LockClose(false);
}

// Moves the opacity along the eased curve, one step per frame. Going from 0 to 0.65, an eased
// value of 0.5 gives 0.325.
Routine RecruitHeroTabRecruit::FadeOverlay(const Node& overlay, float from, float to)
{
    for (ActionEaseInverval ease(OverlaySeconds, TweenType::Cubic_EaseInOut); !ease.IsFinished();) {
        co_await NextFrame();
        overlay.SetOpacity(Lerp(from, to, ease.Step(Time::Delta())));
    }
    // Sets the exact end value, whatever the last step came to.
    overlay.SetOpacity(to);
}

// Can be called at any time, also with no reveal running, as Clean does. Both stages are reset
// because the handle does not tell which kind was playing.
void RecruitHeroTabRecruit::EndRewardEffect()
{
    reveal.Stop();
    for (Kind* kind : {&normal, &special}) {
        kind->overlay.SetActive(false);
        if (kind->effect.Count() > 0)
            kind->effect[0].SetActive(false);
    }
    playingEffectx1 = false;
    LockClose(false);
}

void RecruitHeroTabRecruit::LockClose(bool locked) const
{
    // Without a DialogAnim among the parents there is nothing to lock and the call does nothing.
    if (const Weak<DialogAnim> anim = GetNode().FindInParents<DialogAnim>())
        anim->SetClose(locked);
}

void RecruitHeroTabRecruit::ShowHero(const Kind& kind) const
{
    // The id is 0 after a draw that gave no hero. The second test covers a hero that the client
    // model does not list, for whom there would be no detail to show.
    if (kind.heroId == 0 || !Client().HasHero(kind.heroId))
        return;
    const ClientModel& client = Client();
    OpenHeroDetail({.List = {client.GetHero(kind.heroId)},
                    .StatType = FILTER_POWER,
                    .Glory = client.GameModel().Glory(),
                    .PeakGloryLevel = client.GameModel().PeakLevel(),
                    .Castle = CastleInfo::Get(client.KingdomInfo()->Capital).Name});
}

} // namespace velmor
