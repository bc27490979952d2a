#include "base/Format.h"
#include "features/events/window/OpenEvents.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "journey/events/SpoiltReplies.h"
#include "sandbox/sync/Elements.h"
#include "state/models/ClientModel.h"
#include "support/ui/Journey.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
constexpr int UnknownId = 9999;
constexpr int LastListedEvent = 34;
/// The stepped milestones show the most of a record.
constexpr int EventShot = 22;

/// The keys of the activity element that hold an event's record, and the first and last id of the events map.
constexpr int RecordKeys[] = {7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 26, 29, 30, 31, 32};
constexpr int EventsMapKey = 33, FirstMapEvent = 20;

/// Where the map records keep their hide flag; every other id keeps it at 9.
int HideOf(int eventId)
{
    return eventId == 21 ? 10 : eventId == 24 ? 8 : 9;
}

/// Every event record of the activity element, spoilt one way.
struct SpoiltRecords {
    const char* Name;
    std::function<std::vector<int>(int eventId)> Record;
    /// Ids of the events map that no table row describes.
    int UnknownEvents = 0;
};

void PrintTo(const SpoiltRecords& records, std::ostream* out)
{
    *out << records.Name;
}

/// A record of `width` elements of `value`, shown: its hide flag is left at 0.
std::vector<int> Shown(int eventId, int width, int value)
{
    std::vector<int> record(static_cast<std::size_t>(width), value);
    if (eventId >= FirstMapEvent && static_cast<std::size_t>(HideOf(eventId)) < record.size())
        record[static_cast<std::size_t>(HideOf(eventId))] = 0;
    return record;
}

/// The counts and figures that a tab writes, where one shows.
constexpr const char* Figures[] = {
    "EventTabLoanTheAH/purchasedCash",   "EventTabTaiNgo/purchasedCash",      "EventTabHotSummer/purchasedCash",
    "EventTabTrungThu/purchasedCash",    "EventTabSeal/purchasedCash",        "EventTabNov2017/purchasedCash",
    "EventTab3004/purchasedCash",        "EventTabRewards/currentCount",      "EventTabDailyGem/numPurchases",
    "EventTabDailyGem/statusEvent",      "EventTabDailyPurchase/statusEvent", "EventTabHeroSpecialEquip/statusEvent",
    "EventTabOnline/currentBoxCount",    "EventTabAnhHao/daysCount",          "EventTabKSTL/daysCount",
    "EventTabPaidRewardMonth/remainDays"};

/// The events window fed records that no server should send. The driver fails the test on anything thrown, logged or
/// drawn outside its frame; what the tabs write must not read below zero.
class HostileEventsWindow : public Journey, public testing::WithParamInterface<SpoiltRecords> {
protected:
    void PushRecords()
    {
        FBEncode activity = SyncElement(ClientModel::PROP_ACTIVITY);
        for (const int key : RecordKeys)
            activity.addArrayInt(key, GetParam().Record(0));
        FBEncode::Entries<std::vector<int>> events;
        for (int id = FirstMapEvent; id <= LastListedEvent; ++id)
            events.emplace_back(id, GetParam().Record(id));
        for (int id = 0; id < GetParam().UnknownEvents; ++id)
            events.emplace_back(UnknownId + id, GetParam().Record(FirstMapEvent));
        activity.addMapArrayInt(EventsMapKey, events);
        server.Push(Command::RoleLoad,
                    FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, {std::move(activity)}));
        ui.Wait(0.5);
    }
};

TEST_P(HostileEventsWindow, EveryEventOpensWholeAndCountsNothingBelowZero)
{
    EnterHome();
    PushRecords();
    for (int eventId = 1; eventId <= LastListedEvent; ++eventId) {
        OpenEventsWindow(eventId);
        ui.WaitFor("EventsUI");
        ui.Wait(0.2);
        for (const char* figure : Figures) {
            if (ui.Shows(figure)) {
                EXPECT_EQ(ui.Read(figure).find('-'), std::string::npos) << figure << " of event " << eventId;
            }
        }
        ui.ExpectTidy(Format("the events window on event {0}", eventId));
        if (eventId == EventShot)
            ui.Shot(Format("events/hostile/{0}", GetParam().Name));
        TapToLeave("EventsUI");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileEventsWindow,
                         testing::Values(SpoiltRecords{"Absent", [](int) { return std::vector<int>(); }},
                                         SpoiltRecords{"Short", [](int) { return std::vector<int>{1}; }},
                                         SpoiltRecords{"Negative", [](int id) { return Shown(id, 14, -Huge); }},
                                         SpoiltRecords{"Huge", [](int id) { return Shown(id, 14, Huge); }},
                                         SpoiltRecords{"Wide", [](int id) { return Shown(id, 5000, 1); }, 2000}),
                         [](const testing::TestParamInfo<SpoiltRecords>& info) {
                             return std::string(info.param.Name);
                         });

class HostileEventClaims : public Journey, public testing::WithParamInterface<SpoiltReply> {};

// Each claim is shown once, whatever its reply holds; replies that nobody asked for show nothing and claim nothing.
TEST_P(HostileEventClaims, AreShownOnceAndUnaskedRepliesChangeNothing)
{
    EnterHome();
    OpenEventsWindow(22);
    ui.WaitFor("EventsUI");
    ui.Wait(0.5);
    server.ReplyNextWith(Command::EventReward, GetParam().Fields);
    ui.Tap("tabPaidEvents/EventTabLoanTheAH/objGetReward");
    ui.Wait(0.5);
    ui.Shot(Format("events/hostile/claim-{0}", GetParam().Name));
    ui.ExpectTidy("the reward of a claim");
    constexpr const char* Rewards[] = {"GiftCodeRewardsUI"};
    ui.CloseWithBack(Rewards, "EventsUI");

    const std::size_t claims = server.Received(Command::EventReward).size();
    for (const Command unasked : {Command::EventReward, Command::PaymentMilestoneReward, Command::FlowerOpenGift,
                                  Command::FlowerOpenTLGift, Command::BuySealEventItem})
        server.Push(unasked, GetParam().Fields);
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI")) << "a reply never asked for shows nothing";
    EXPECT_EQ(server.Received(Command::EventReward).size(), claims);
    ui.ExpectTidy("the events window after unasked replies");
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileEventClaims, SpoiltRewardReplies(), SpoiltReplyName);

} // namespace
} // namespace velmor
