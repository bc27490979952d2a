/*
 * Drives the flower festival window: a list of ways to earn flowers, a big gift opened with
 * flowers, and a row of gifts unlocked by petals. Counts are read from the client model at each
 * Refresh, which both tabs run when switched to and when their midnight timer reports a new reset
 * time. Opening the big gift goes through request, reply, animation and reward window in turn,
 * with one flag blocking further taps throughout. The petal gifts go through a dialog that sends
 * the request and, on success, closes before the tab redraws.
 */
#include "features/events/seasonal/Tet2018UI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ids/ItemId.h"
#include "data/tables/events/TFlowerTimeLineReward.h"
#include "data/tables/events/TetFlowerActionInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/events/seasonal/OpenSeasonalEvents.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/EventId.h"
#include "state/models/events/FlagEvents.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/requests/quests/QuestResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

// Feeds the price caption only; OpenGift neither compares nor sends it.
constexpr int FlowersPerBigGift = 25;
constexpr float PetalsOnTimeline = 100;
constexpr float PauseAfterOpening = 0.15f;

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

int Flowers()
{
    return Client().Inventory().GetItemCount(ItemId::Flower);
}

std::string LocalDate(std::int64_t time)
{
    return UIHelper::DeviceTime(time).ToString("dd/MM/yyyy");
}

} // namespace

VELMOR_CONTROLLER(Tet2018QuestCell);
VELMOR_CONTROLLER(Tet2018TabQuest);
VELMOR_CONTROLLER(Tet2018TabReward);
VELMOR_CONTROLLER(Tet2018UI);
VELMOR_CONTROLLER(TetFlowerTimeLineGiftUI);
VELMOR_CONTROLLER(TetFlowerRewardListUI);

void MidnightTimer::Start(const Label& label)
{
    nextMidnightAt = Client().GameModel().NextMidnightAt();
    Draw(label);
}

bool MidnightTimer::Tick(const Label& label)
{
    // Returns without storing the new time, so the answer stays true until Start runs again. Both
    // tabs see to that by calling Refresh.
    if (Client().GameModel().NextMidnightAt() != nextMidnightAt)
        return true;
    if (FloorToInt(Time::Now()) != prevSec)
        Draw(label);
    return false;
}

void MidnightTimer::Draw(const Label& label)
{
    prevSec = FloorToInt(Time::Now());
    label.SetText(UIHelper::RunningTimer(std::max<std::int64_t>(nextMidnightAt - Client().ServerNow(), 0)));
}

void Tet2018QuestCell::OnCreate()
{
    flowerIcon.SetSprite(UIHelper::GetItemIcon(ItemId::Flower));
}

void Tet2018QuestCell::ShowQuest(const TetFlowerActionInfo& info, int count)
{
    questInfo.SetText(info.Name);
    const std::string progress = UIHelper::Colored(Format("{0}", count), TextColor::Green);
    // Only the count is coloured: 3 of 5 gives a green 3 followed by a plain /5. A Max below 1
    // means no cap, and the count stands alone.
    numFlowers.SetText(info.Max < 1 ? progress : Format("{0}/{1}", progress, info.Max));
}

void Tet2018TabQuest::OnCreate()
{
    // Keeps pointers to the table's own rows, not copies, so those rows must stay in place until
    // Clean empties the list.
    for (const TetFlowerActionInfo& info : TetFlowerActionInfo::All())
        questInfoActions.push_back(&info);
    std::ranges::sort(questInfoActions, {}, [](const TetFlowerActionInfo* info) { return info->id; });
    flowerIcon.SetSprite(UIHelper::GetItemIcon(ItemId::Flower));
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(questInfoActions.size()); },
                            .fillRow =
                                [this](int row) {
                                    const TetFlowerActionInfo& info =
                                        *questInfoActions.at(static_cast<std::size_t>(row));
                                    // The count is looked up while the row is drawn, so reloading
                                    // the table is enough to show new progress.
                                    table.Dequeue<Tet2018QuestCell>().ShowQuest(
                                        info, Client().Activity().TetFlowerPerAction().At(info.id));
                                }});
}

void Tet2018TabQuest::OnSwitch(bool active)
{
    if (active)
        Refresh();
}

void Tet2018TabQuest::Refresh()
{
    numFlowers.SetText(StringHelper::FormatNumberDecimal(Flowers()));
    table.ReloadData();
    midnight.Start(timer);
}

void Tet2018TabQuest::OnRefresh()
{
    if (midnight.Tick(timer))
        Refresh();
}

void Tet2018TabQuest::Clean()
{
    // Only OnCreate fills this list, so the tab has no rows after Clean, which the window calls
    // when it is removed.
    questInfoActions.clear();
    table.ReloadData();
}

void Tet2018TabReward::OnCreate()
{
    flowerIcon.SetSprite(UIHelper::GetItemIcon(ItemId::Flower));
    flowerIconRequire.SetSprite(UIHelper::GetItemIcon(ItemId::Flower));
    flowerPetalIcon.SetSprite(UIHelper::GetItemIcon(ItemId::Petal));
    // Latches once the clip named open has finished; the end of another clip, such as idle,
    // neither sets nor clears it. OpenBigGift waits on this flag.
    animBigGift.OnFinished().Add(
        Owned([this](const std::string& clip) { bigGiftOpened = bigGiftOpened || clip == "open"; }));
    int id = 1;
    // Each handler gets its own copy of id before the increment, so the buttons take 1, 2, 3 in
    // list order. Refresh numbers them the same way with position + 1, and both must agree with
    // the ids of the reward table.
    for (const Button& gift : timelineGifts)
        gift.OnClick().Add(Owned([this, id = id++] { OpenTLGift(id); }));
}

void Tet2018TabReward::OnSwitch(bool active)
{
    if (active)
        Refresh();
}

int Tet2018TabReward::Petals() const
{
    return Client().Inventory().GetItemCount(ItemId::Petal);
}

void Tet2018TabReward::Refresh()
{
    pricePerGift.SetText(Format("{0}      =  ", FlowersPerBigGift));
    const int petals = Petals();
    numFlowers.SetText(StringHelper::FormatNumberDecimal(Flowers()));
    numFlowerPetals.SetText(StringHelper::FormatNumberDecimal(petals));
    // 40 petals fill 0.4 of the bar; 130 would give 1.3 and is clamped to a full bar.
    timelineProgress.SetValueSilently(std::clamp(static_cast<float>(petals) / PetalsOnTimeline, 0.0f, 1.0f));
    const auto& opened = Client().Activity().TetFlowerGotRewards();
    for (int position = 0; position < timelineGifts.Count(); ++position) {
        const int id = position + 1;
        const TFlowerTimeLineReward* gift = TFlowerTimeLineReward::Find(id);
        // An id without a table row counts as not reached, however many petals are held.
        const bool reached = gift && petals >= gift->NeedTFlower;
        // The gift's place and caption follow its need in the tables, so that the bar's fill reads true.
        timelineGifts[position].Parent().SetProperty("need", gift ? gift->NeedTFlower : 0);
        timelineGifts[position].SetProperty("reached", reached);
        // There may be fewer effects than gifts, so the position is checked first. The effect
        // marks a gift that is reached but not yet opened.
        if (position < timelinefActiveGiftEffects.Count())
            timelinefActiveGiftEffects[position].SetActive(reached && !opened.Contains(id));
    }
    midnight.Start(timer);
}

void Tet2018TabReward::OnRefresh()
{
    if (midnight.Tick(timer))
        Refresh();
}

void Tet2018TabReward::OpenGift()
{
    if (playingAnimOpenBigGift)
        return;
    // The opening holds the button from the tap, so that a second tap before the reply sends nothing.
    playingAnimOpenBigGift = true;
    GameFlow::Instance().NET_TFlowerOpenGift(Owned([this](const TFlowerOpenGiftResponse& reply) {
        if (!reply.Success()) {
            // A failed reply must release the flag here, since otherwise only the routine started
            // below clears it.
            playingAnimOpenBigGift = false;
            return;
        }
        StartRoutine(OpenBigGift(reply.Reward));
    }));
}

// Takes the reward by value, so that the coroutine holds its own reference while it waits across
// frames.
Routine Tet2018TabReward::OpenBigGift(Ref<GiftPack> reward)
{
    playingAnimOpenBigGift = true;
    // Must be reset before the clip plays: left true by the last opening, it would end the wait at
    // once and show the reward ahead of the animation.
    bigGiftOpened = false;
    animBigGift.Play("open");
    while (!bigGiftOpened)
        co_await NextFrame();
    co_await Seconds(PauseAfterOpening);
    GameUI::Instance().ShowGiftRewards(reward);
    playingAnimOpenBigGift = false;
    animBigGift.Play("idle");
    Refresh();
}

void Tet2018TabReward::OpenTLGift(int id)
{
    if (Client().Activity().TetFlowerGotRewards().Contains(id))
        return;
    const TFlowerTimeLineReward* gift = TFlowerTimeLineReward::Find(id);
    if (!gift)
        return;
    // Judged once, when the gift is tapped; petals gained while the dialog is open do not enable
    // its button.
    const bool canReceive = Petals() >= gift->NeedTFlower;
    OpenDialog<TetFlowerTimeLineGiftUI>(
        "UI/TetFlowerTimeLineGiftUI", Owned([this, id, canReceive](TetFlowerTimeLineGiftUI& dialog) {
            // Callbacks that use the dialog are owned by it, while the one that sets it up is
            // owned by the tab. A failed reply leaves the dialog open.
            dialog.Show(id, canReceive, dialog.Owned([this, id, &dialog] {
                GameFlow::Instance().NET_TFlowerOpenTLGift(
                    id, dialog.Owned([this, &dialog](const TFlowerOpenTLResponse& reply) {
                        if (!reply.Success())
                            return;
                        dialog.Close();
                        GameUI::Instance().ShowGiftRewards(reply.Reward);
                        Refresh();
                    }));
            }));
        }));
}

void Tet2018TabReward::ShowReceivableGifts()
{
    OpenDialog<TetFlowerRewardListUI>("UI/TetFlowerRewardListUI");
}

void Tet2018UI::Show()
{
    // Null both when there is no status and when it is of another type; either way the date line
    // is left empty.
    const auto* record =
        dynamic_cast<const EventTetFlowerModel*>(Client().Activity().FindEventStatus(EventId::TetFlower));
    eventTime.SetText(record ? Format("{0} - {1}", LocalDate(record->StartAt()), LocalDate(record->ExpiredAt()))
                             : std::string());
    ShowTab(instructor);
    RefreshNotifyRewards();
}

void Tet2018UI::RefreshNotifyRewards()
{
    objNotifyRewards.SetActive(Client().IsNotifyGetTet2018FlowerRewards());
}

void Tet2018UI::OnUIRefresh()
{
    RefreshNotifyRewards();
    // Only the selected tab is ticked. A hidden one may miss a reset, but its OnSwitch refreshes
    // it when it comes back.
    if (quest.Selector.IsOn())
        tabQuest->OnRefresh();
    else if (rewards.Selector.IsOn())
        tabReward->OnRefresh();
}

void Tet2018UI::OnUIRemoved()
{
    tabQuest->Clean();
    TabbedDialog::OnUIRemoved();
}

void TetFlowerTimeLineGiftUI::Show(int id, bool canReceive, Callback<> onReceive)
{
    onReceiveGift = std::move(onReceive);
    const TFlowerTimeLineReward* gift = TFlowerTimeLineReward::Find(id);
    textInfo.SetText(Format(TextData::getClientText(Text::FlowerGiftNeeds), gift ? gift->NeedTFlower : 0));
    // Without a table row the caption says 0 and the sample is resized to no cells, so the loop
    // never touches the null gift.
    const std::size_t rewards = gift ? gift->Reward.size() : 0;
    cellSample.Resize(static_cast<int>(rewards));
    for (std::size_t row = 0; row < rewards; ++row)
        cellSample[static_cast<int>(row)].ShowGift(gift->Reward[row]);
    buttonReceive.SetEnableButton(canReceive);
}

void TetFlowerTimeLineGiftUI::ReceiveReward()
{
    if (onReceiveGift)
        onReceiveGift();
}

void OpenFlowerEvent(Callback<> onClosed)
{
    // A free function has no controller of its own to own the callback, so GameUI does.
    OpenDialog<Tet2018UI>("UI/Tet2018UI", GameUI::Instance().Owned([](Tet2018UI& window) { window.Show(); }),
                          std::move(onClosed));
}

} // namespace velmor
