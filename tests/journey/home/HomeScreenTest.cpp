/*
 * Checks the home screen: its resource bars, badges, countdowns, offers, map and layout on several
 * displays. State reaches it in two ways: Edit changes the sandbox role, while Sync feeds the
 * client an encoded message for what the sandbox does not play. Most time-bound checks take a
 * moment on the server's clock, schedule something around it and skip to the seconds where the
 * picture should change. The parameterised suites at the end repeat the layout checks over
 * kingdoms, screen shapes and languages.
 */
#include "app/launch/WebContent.h"
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "engine/Widgets.h"
#include "framework/sync/SyncData.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/events/EventPaymentMilestonesModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/war/WarSessions.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Production.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"

#include <algorithm>

namespace velmor {
namespace {

// In seconds, the unit of the server's clock.
constexpr int Minute = 60;
constexpr int Hour = 3600;

class HomeScreen : public Journey {
protected:
    int64_t Now() { return Client().ServerNow(); }

    int64_t Figure(const std::string& bar)
    {
        // The thousands separators have to go before the conversion, because stoll stops at the
        // first character that is no digit: "12,345" would be read as 12.
        std::string digits = ui.Read("HomeUI/" + bar + "/amount");
        std::erase(digits, ',');
        return std::stoll(digits);
    }

    // The filled share of a bar, 0 when empty and 1 when full.
    float Fill(const std::string& bar) { return ui.Find("HomeUI/" + bar).Property<float>("fill"); }

    /// For what the sandbox does not play: wars, promotions and friends.
    void Sync(const FBEncode& element)
    {
        // Goes straight into the client's model, so the sandbox role knows nothing of it. The wait
        // is a little over a second, long enough for whatever is redrawn once a second to have
        // been redrawn.
        Flow().Player().SyncClientModel(MsgDecode(element));
        ui.Wait(1.05);
    }

    void ScheduleWars(int64_t start, int64_t end)
    {
        // The same start and end go into all four entries, so one schedule serves every war's
        // countdown and a test can read whichever timer it likes.
        const std::vector times{start, end};
        Sync(SyncElement(ClientModel::PROP_BATTLE)
                 .addArrayLong(24, times)
                 .addObject(27, FBEncode().addArrayLong(11, times))
                 .addObject(30, FBEncode().addArrayLong(19, times))
                 .addObject(32, FBEncode().addArrayLong(11, times)));
    }

    // The chest sale has two ends: the countdown runs to the end of the discount first and then to
    // the end of the sale. Everything else opened here goes by endsAt alone or by no time at all.
    void OpenPromotions(int64_t discountEndsAt, int64_t endsAt)
    {
        // The message holds plain ints, hence the cast of the end time.
        const std::vector<int> promotion{0, 0, 1, 0, 0, 0, 0, static_cast<int>(endsAt)};
        Sync(SyncElement(ClientModel::PROP_ACTIVITY)
                 .addArrayObject(44, {MapElement(1).addLong(2, discountEndsAt).addLong(3, endsAt)})
                 .addObject(47, FBEncode().addArrayInt(1, {EventPaymentMilestonesModel::Claimable}))
                 .addObject(48, FBEncode().addArrayInt(0, promotion))
                 .addMapArrayInt(33, {{34, promotion}}));
    }

    /// Runs on until the home has drawn that second of the server's clock.
    void SkipTo(int64_t serverTime)
    {
        ui.Skip(static_cast<double>(serverTime - Now()));
        // A failed assertion leaves only this helper, not the test that called it. The target must
        // not lie before the present moment.
        ASSERT_EQ(Now(), serverTime);
    }

    bool Has(int castleType, const char* look)
    {
        // Takes the castle's type, which names its node, and the name of a yes-or-no property such
        // as "held".
        return ui.Find(Format("HomeUI/castle{0}", castleType)).Property<bool>(look);
    }
};

TEST_F(HomeScreen, GoldGrowsAtTheRateShownUntilTheWarehouseIsFull)
{
    EnterHome();
    // The bar shows one rate for the whole realm, so the expected figure is summed over every
    // occupied castle.
    int64_t perHour = 0;
    for (const auto& [id, castle] : Client().UserCastles().OccupiedCastles())
        perHour += DataHelper::GoldPerHour(*castle, Client());
    EXPECT_EQ(ui.Read("goldBar/remark"), "+" + StringHelper::FormatNumber(perHour) + "/h");
    const int64_t gold = Figure("goldBar");
    const int64_t food = Figure("foodBar");
    const int64_t soldiers = Figure("soldierBar");

    ui.Skip(2 * Minute);
    // Two minutes are a thirtieth of an hour. The tolerance of 6 allows for rounding and for a
    // moment more or less between the readings.
    EXPECT_NEAR(Figure("goldBar") - gold, perHour / 30, 6);
    EXPECT_GT(Figure("foodBar"), food);
    EXPECT_GT(Figure("soldierBar"), soldiers);

    // Five below the limit, less than a minute brings in, so the minute would overshoot if the
    // growth did not stop at the capacity.
    Edit([&](sandbox::Role& role) { role.Stock[ResourceType::Gold] = DataHelper::WarehouseCapacity(Client()) - 5; });
    ui.Skip(Minute);
    EXPECT_EQ(Figure("goldBar"), DataHelper::WarehouseCapacity(Client()));
    EXPECT_EQ(Fill("goldBar"), 1);
}

TEST_F(HomeScreen, WithoutAnyStorageNothingIsAnEmptyBarAndSomethingAFullOne)
{
    server.EditNewRoles([](sandbox::Role& role) {
        // Without a warehouse in any castle the capacity is 0, so the share filled cannot be had
        // by division. The bars must settle on 0 for no gold and on 1 for the food that is there.
        for (auto& [id, castle] : role.Castles)
            castle.Buildings.erase(BuildingType::Warehouse);
        role.Stock[ResourceType::Gold] = 0;
    });
    EnterHome();
    // Makes sure that the case is really reached; with some capacity left, the two fills would
    // prove nothing.
    ASSERT_EQ(DataHelper::WarehouseCapacity(Client()), 0);
    EXPECT_EQ(Fill("goldBar"), 0);
    EXPECT_EQ(Fill("foodBar"), 1);
}

TEST_F(HomeScreen, TurnsComeBackEveryThreeMinutesUpToTheLimit)
{
    server.EditNewRoles([](sandbox::Role& role) { role.Stock[ResourceType::Turn] = 598; });
    EnterHome();
    // The steps count from the last settlement of turns, not from the moment the home opened,
    // since that is where each three-minute interval begins.
    const int64_t settledAt = Client().GameModel().LastUpdateTurn();
    // A turn takes 180 seconds. After 100, 80 remain, shown as 1:20; after 185 one turn is back
    // and 175 seconds remain, 2:55; the second came at 360, so at 600 the limit of 600 turns is
    // reached and no time is shown.
    const std::tuple<int, const char*> steps[] = {{100, "598 1:20"}, {185, "599 2:55"}, {600, "600 --:--"}};
    for (const auto& [elapsed, shown] : steps) {
        SkipTo(settledAt + elapsed);
        EXPECT_EQ(ui.Read("turnBar"), shown);
    }

    ui.Wait(5); // for the notices of what finished meanwhile to leave the picture
    ui.Tap("turnBar");
    ui.WaitFor("TurnDetailUI");
    EXPECT_EQ(ui.Read("TurnDetailUI/interval"), "03:00");
    ui.Shot("home/turns");
    // A change behind a dialog shows once it has closed.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Turn] = 650; });
    ui.PressBack();
    ui.WaitUntilGone("TurnDetailUI");
    // More turns than the limit are kept as they are, and like a full bar they show no countdown.
    EXPECT_EQ(ui.Read("turnBar"), "650 --:--");
}

TEST_F(HomeScreen, BadgesFollowWhatIsWaiting)
{
    // Clears the friend requests before the role is made, so that the badge is dark until the
    // message below lights it.
    server.EditNewRoles([](sandbox::Role& role) { role.Social.Requests.clear(); });
    EnterHome();
    EXPECT_TRUE(ui.Shows("soldierBar/notiSoldiers"));
    EXPECT_FALSE(ui.Shows("buttonFriends/badge"));
    Sync(SyncElement(ClientModel::PROP_COMMUNICATION).addBoolean(9, true));
    EXPECT_TRUE(ui.Shows("buttonFriends/badge"));

    EXPECT_TRUE(ui.Shows("objJackpot/badge"));
    Sync(SyncElement(ClientModel::PROP_ACTIVITY).addObject(25, FBEncode().addInt(2, 0)));
    EXPECT_FALSE(ui.Shows("objJackpot/badge"));

    // A free ticket keeps its badge through changes that have nothing to do with it.
    Edit([](sandbox::Role& role) { role.Items[ItemId::FreeNormalTicket] = 1; });
    Sync(SyncElement(ClientModel::PROP_ACTIVITY).addArrayInt(3, {}));
    EXPECT_TRUE(ui.Shows("buttonRecruit/badge"));
}

TEST_F(HomeScreen, EachMenuBadgeComesAndGoesWithItsCondition)
{
    // Takes away whatever could light one of the tested badges from the start, so that each step's
    // own change is the one that decides.
    server.EditNewRoles([](sandbox::Role& role) {
        role.Quests.clear();
        role.Chapter = 0;
        role.GuildId = 0;
        // No event has a reward waiting.
        role.Seasonal = {};
        // Has to follow the reset above it, which would otherwise wipe the flag again.
        role.Seasonal.SealWeekHidden = true;
        role.Items.clear();
        role.Inbox.clear();
        role.Letters.clear();
        // The daily VIP reward would light the events' badge throughout.
        role.VipEndsAt = 0;
    });
    EnterHome();
    // The news arrives some time after the home has opened, and the first step expects it to be
    // there already.
    ui.WaitUntil([&] { return Flow().Web().IsNotifyNews(); }, "the news");
    const std::string me = Client().IndexModel().UserId();
    // An hour ahead stays in the future for the whole table, although every message lets about a
    // second pass.
    const int64_t later = Now() + Hour;

    const auto activity = [] { return SyncElement(ClientModel::PROP_ACTIVITY); };
    const auto dailyChest = [&](const std::vector<int>& taken) {
        Sync(activity().addArrayInt(3, {1, 2, 3, 4, 5}).addArrayInt(4, taken));
    };
    // An end of 0 means that nothing is under way, so the offered quest can be started; an end in
    // the future leaves it waiting.
    const auto timedQuest = [&](int line, int64_t busyUntil) {
        const FBEncode::Entries<std::vector<int>> offered{{1, {1, 0, 1}}};
        Sync(activity().addArrayObject(0, {MapElement(line).addMapArrayInt(2, offered).addLong(5, busyUntil)}));
    };
    // Takes a pointer to the member, so one lambda serves both the gifts and the letters.
    const auto mail = [&](auto box, bool isNew) { Edit([=](sandbox::Role& role) { (role.*box)[1].IsNew = isNew; }); };
    // A reference to the player's own handle, not a copy of it. When joinGuild puts a new model
    // there, the session and the guild lambda below both see it.
    Ref<GuildModel>& guildData = Flow().Player().Guild().GuildData;
    // The model is filled, with this player as president, before the membership is announced, so
    // the redraw that follows finds the guild's data. This step must run before any that calls
    // guild(), which uses the model.
    const auto joinGuild = [&] {
        guildData = MakeRef<GuildModel>();
        guildData->Sync(MsgDecode(FBEncode().addString(2, me)));
        Sync(SyncElement(ClientModel::PROP_COMMUNICATION).addInt(1, 7));
    };
    const auto guild = [&](const FBEncode& fields) { guildData->Sync(MsgDecode(fields)); };
    // With all thirteen entries of both lists claimed, nothing but the time of the next free chest
    // can light the badge.
    const auto freeChest = [&](int64_t at) {
        const std::vector<int> allClaimed(13, 1);
        Sync(activity().addArrayInt(16, allClaimed).addArrayInt(17, allClaimed).addLong(43, at));
    };
    // Two conditions meet here: the count of today's patrols and the time the next one is free. A
    // count of 9 still leaves one, 10 leaves none even though the time has come.
    const auto patrol = [&](int today, int64_t freeAt) {
        Sync(activity().addArrayInt(28, {0, today, static_cast<int>(freeAt)}));
    };

    // What is printed when the step fails, Change brings the step about, and Expected is "on",
    // "off" or "waiting", as the look lambda below words it.
    struct Step {
        const char* What;
        std::function<void()> Change;
        std::string Badge;
        std::string Expected;
    };
    const std::string quests = "imgNotifyQuestDone";
    // The steps build on each other and cannot be reordered freely. The seen gift, for instance,
    // turns the mail badge off only because the news was read two steps earlier, and the applicant
    // needs the guild joined just before.
    const Step steps[] = {
        {"unread news", [] {}, "buttonMail/badge", "on"},
        {"news read", [&] { Flow().Web().ReadNews(); }, "buttonMail/badge", "off"},
        {"a new gift", [&] { mail(&sandbox::Role::Inbox, true); }, "buttonMail/badge", "on"},
        {"gift seen", [&] { mail(&sandbox::Role::Inbox, false); }, "buttonMail/badge", "off"},
        {"a new letter", [&] { mail(&sandbox::Role::Letters, true); }, "buttonMail/badge", "on"},

        {"a daily chest", [&] { dailyChest({}); }, quests, "on"},
        {"chest taken", [&] { dailyChest({1}); }, quests, "off"},
        {"guild quests, no guild", [&] { timedQuest(QuestLineId::GuildTimeLimited, 0); }, quests, "off"},
        {"timed quests busy", [&] { timedQuest(QuestLineId::TimeLimited, later); }, quests, "waiting"},
        {"timed quests free", [&] { timedQuest(QuestLineId::TimeLimited, 0); }, quests, "on"},

        {"president, no applicant", joinGuild, "buttonGuild/badge", "off"},
        {"an applicant", [&] { guild(FBEncode().addArrayObject(7, {MapElement(1)})); }, "buttonGuild/badge", "on"},
        {"vice president", [&] { guild(FBEncode().addString(2, "other").addArrayString(3, {me})); },
         "buttonGuild/badge", "off"},

        {"no free chest", [&] { freeChest(later); }, "buttonEvents/badge", "off"},
        {"a free chest", [&] { freeChest(Now()); }, "buttonEvents/badge", "on"},
        {"an event's reward",
         [&] {
             // Puts the free chest of the step before an hour off again, so that the reward alone
             // accounts for the badge.
             Sync(activity().addLong(43, later).addArrayInt(11, {0, 1, 0, 1}));
         },
         "buttonEvents/badge", "on"},

        {"patrol resting", [&] { patrol(0, later); }, "buttonRecruit/badge", "off"},
        {"patrol ready", [&] { patrol(9, 0); }, "buttonRecruit/badge", "on"},
        {"patrols used up", [&] { patrol(10, 0); }, "buttonRecruit/badge", "off"},
    };
    // A badge that is not shown is not found, which reads as "off". Only the quest badge has a
    // third look, so only there is "waiting" asked for.
    const auto look = [&](const std::string& path) -> std::string {
        const Node badge = ui.Find(path);
        return !badge ? "off" : path == quests && badge.Property<bool>("waiting") ? "waiting" : "on";
    };
    for (const Step& step : steps) {
        step.Change();
        // Some changes, like reading the news, let no time pass by themselves, so each step gets a
        // frame before its badge is judged.
        ui.Step();
        EXPECT_EQ(look(step.Badge), step.Expected) << step.What;
    }
}

TEST_F(HomeScreen, VipTurnsGreyWhenItRunsOut)
{
    EnterHome();
    const int64_t endsAt = Now() + Minute;
    Edit([=](sandbox::Role& role) { role.VipEndsAt = endsAt; });
    // Checked on both sides of the boundary: the last second still counts as VIP, the end itself
    // no longer does. The level stays readable after that.
    SkipTo(endsAt - 1);
    EXPECT_FALSE(ui.Find("vipImage").Property<bool>("grey"));
    SkipTo(endsAt);
    EXPECT_TRUE(ui.Find("vipImage").Property<bool>("grey"));
    EXPECT_EQ(ui.Read("vipLevel"), "VIP 2");
}

TEST_F(HomeScreen, TheCardReadsLikeTheOthersAndShowsTheIdAsSent)
{
    // Holds what looks like a size tag. The card must print it character by character and not take
    // it for markup.
    constexpr const char* Id = "1001<size=200>";
    server.EditNewRoles([](sandbox::Role& role) {
        role.UserId = Id;
        role.Level = 8;
    });
    EnterHome();
    EXPECT_EQ(ui.Read("playerCard/warlordTitle"), "Count (8)");
    EXPECT_EQ(ui.Read("playerCard/playerId"), Format("({0})", Id));
}

TEST_F(HomeScreen, TheCitadelShowsWhoHoldsIt)
{
    EnterHome();
    const auto heldBy = [&](int guildId, int emblem) {
        Flow().Player().Wars().CoLoaGuildId = guildId;
        Flow().Player().Wars().CoLoaFlagIcon = emblem;
        // The two fields above are set in the session directly, so an ordinary change to a castle
        // follows to have the map brought up to date. The figure itself does not matter.
        Edit([](sandbox::Role& role) { ++role.Castles[1].Population; });
    };
    // Puts the player into guild 7, so the first holder below is the player's own guild and the
    // second, 0 with emblem -1, is no guild.
    Sync(SyncElement(ClientModel::PROP_COMMUNICATION).addInt(1, 7));
    heldBy(7, 2);
    EXPECT_TRUE(Has(17, "held") && ui.Shows("castle17/emblem"));
    heldBy(0, -1);
    EXPECT_FALSE(Has(17, "held") || ui.Shows("castle17/emblem"));
}

TEST_F(HomeScreen, ATapOnTheFrameNeverReachesACastleBeneathIt)
{
    EnterHome();
    const Node capital = ui.Find("castle1");
    // Measured once, before the castle is moved. Every offset in the loop is counted from this
    // original place, so the moves do not add up: a site at 400 and a cover at 50 give -350.
    const Vector2 site = capital.ScreenRect().Center();
    for (const char* cover : {"groupDailyQuest", "buttonQuests", "HomeChatPreview", "cashBar"}) {
        const Vector2 point = ui.Find(cover).ScreenRect().Center();
        capital.SetOffset({point.x - site.x, point.y - site.y});
        // Proves that the castle really lies under the cover; if it did not, a tap that opens no
        // castle would mean nothing.
        ASSERT_NEAR(capital.ScreenRect().Center().y, point.y, 1);
        // Taps the place and not a node, so the screen itself decides what receives it.
        ui.TapAt(point);
        ui.Wait(1);
        ASSERT_FALSE(ui.Shows("CastleUI")) << cover;
        // The chat line opens the chat, or says that it is not there yet.
        for (const char* opened : {"ChatUI", "MessageUI"})
            if (ui.Shows(opened))
                TapToLeave(opened, opened == std::string_view("MessageUI") ? "buttonConfirm" : "buttonClose");
        // Whatever the tap opened is closed again, as it would lie over the next cover.
        if (ui.Shows("QuestUI"))
            TapToLeave("QuestUI");
    }
}

TEST_F(HomeScreen, AWarCountsDownToItsStartAndThenToItsEnd)
{
    // With the arena locked its countdown must stay away, although the arena is scheduled like the
    // others.
    server.EditNewRoles([](sandbox::Role& role) { role.LockedFeatures.insert(static_cast<int>(GameFeature::Arena)); });
    EnterHome();
    const int64_t start = Now() + Hour + 5 * Minute;
    const int64_t end = start + 2 * Hour;
    ScheduleWars(start, end);
    // The start is still 65 minutes off, too early for a countdown; ten minutes before it the
    // countdown is there.
    EXPECT_FALSE(ui.Shows("guildWarTimer"));

    SkipTo(start - 10 * Minute);
    EXPECT_EQ(ui.Read("guildWarTimer/textTimer"), "10:00");
    EXPECT_FALSE(ui.Find("guildWarTimer").Property<bool>("started"));
    EXPECT_FALSE(ui.Shows("arenaTimer"));

    SkipTo(start);
    // At the start the countdown turns to the end, two hours later, and the timer is marked as
    // started.
    EXPECT_EQ(ui.Read("coloaTimer/textTimer"), "2:00:00");
    EXPECT_TRUE(ui.Find("coloaTimer").Property<bool>("started"));

    SkipTo(end);
    EXPECT_FALSE(ui.Shows("tdcTimer"));
}

TEST_F(HomeScreen, OffersCountDownAndLeaveWhenTheyEnd)
{
    server.EditNewRoles([](sandbox::Role& role) { role.SaleOffEvents.Sets.clear(); });
    EnterHome();
    const int64_t start = Now();
    // The discount ends after two minutes and the sale after five. One minute in, the timer shows
    // the minute left of the discount; at two minutes it starts on the three that remain of the
    // sale.
    OpenPromotions(start + 2 * Minute, start + 5 * Minute);
    SkipTo(start + Minute);
    EXPECT_EQ(ui.Read("iconChestSaleOff/timer"), "0:01:00");
    EXPECT_TRUE(ui.Shows("objEventMiniJackpot/badge"));
    SkipTo(start + 2 * Minute);
    EXPECT_EQ(ui.Read("iconChestSaleOff/timer"), "0:03:00");
    SkipTo(start + 5 * Minute);
    EXPECT_FALSE(ui.Shows("iconChestSaleOff"));
    EXPECT_FALSE(ui.Shows("objEventMiniJackpot"));

    // A sale that is overdue, and has one offer only: the first of the table, 45 in full.
    const auto hourlySale = [&](const std::vector<int>& ids) {
        Sync(SyncElement(ClientModel::PROP_ACTIVITY)
                 .addObject(20, FBEncode().addLong(0, start).addArrayInt(3, ids).addArrayInt(5, {9})));
    };
    // The price is 9 against 45 in full, which is a fifth, so 80% is taken off. The sale's time
    // has passed, and its timer stays at nought instead of going below it.
    hourlySale({1});
    EXPECT_EQ(ui.Read("objTimeLimitSaleOffGroup/timer"), "0:00:00");
    EXPECT_EQ(ui.Read("percentSaleOff"), "-80%");
    // An id of 0 must give a discount of nought and leave the sale on show.
    hourlySale({0});
    EXPECT_EQ(ui.Read("percentSaleOff"), "-0%");
}

TEST_F(HomeScreen, NothingIsOfferedUntilTheTutorialIsOver)
{
    EnterHome();
    OpenPromotions(0, Now() + Hour);
    const char* offers[] = {"objTimeLimitSaleOffGroup", "iconChestSaleOff", "objEventPayMilestones",
                            "objEventMiniJackpot", "HomeEventIcon"};
    // The offers' data stays the same for both passes; the tutorial step alone decides whether
    // they are shown.
    for (const int step : {1, IndexModel::FinishedTutorialStep}) {
        Sync(SyncElement(ClientModel::PROP_INDEX).addInt(14, step));
        for (const char* offer : offers)
            EXPECT_EQ(ui.Shows(offer), step == IndexModel::FinishedTutorialStep) << offer;
    }
}

TEST_F(HomeScreen, EachEventIconOpensItsOwnEvent)
{
    EnterHome();
    // Opened before the icons are tapped, as some of them depend on a running promotion.
    OpenPromotions(0, Now() + Hour);
    EXPECT_TRUE(ui.Takes("buttonEvents"));
    TapToOpen("HomeEventIcons/eventIcon35", "EventSealEnhanceUI");
    TapToLeave("EventSealEnhanceUI");
    TapToOpen("HomeEventIcons/eventIcon30", "Tet2018UI");
    TapToLeave("Tet2018UI");
    TapToOpen("HomeEventIcons/eventIcon1", "EventsUI");
    // Gives the events screen time to settle on the tab that belongs to the icon.
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("EventsUI/textTitle"), "Top-up Rewards") << "the first top-up is a paid event";
    EXPECT_TRUE(ui.Shows("tabPaidEvents/EventRewardRow[0]"));
}

TEST_F(HomeScreen, TheMapShowsWhatIsHeldFoughtOverAndUnknown)
{
    EnterHome();
    // Castle 1 is the capital, 6 is held without being one, 15 is known but not yet attacked, 12
    // is under attack, and 2 is unknown and takes no taps.
    EXPECT_TRUE(Has(1, "capital") && Has(6, "held") && !Has(6, "capital"));
    EXPECT_TRUE(Has(15, "revealed") && !Has(15, "held") && !ui.Shows("castle15/objFighting"));
    EXPECT_TRUE(ui.Shows("castle12/objFighting"));
    EXPECT_FALSE(Has(2, "revealed") || Button(ui.Find("castle2")).IsInteractable());

    Edit([](sandbox::Role& role) {
        role.Castles[12] = role.Castles[11];
        role.Campaigns[12] = 4;
        // No beaten camp is enough to reveal a castle; castle 15 gets one, which marks it as
        // fought over. Castle 12 has four and is also held, and being held must win: its mark
        // goes.
        role.Campaigns[2] = 0;
        role.Campaigns[15] = 1;
    });
    EXPECT_TRUE(Has(12, "held") && Has(2, "revealed"));
    EXPECT_FALSE(ui.Shows("castle12/objFighting"));
    EXPECT_TRUE(ui.Shows("castle15/objFighting")) << "a mark first shown after the home opened";

    const int64_t finishesAt = Client().GetCastle(6)->FinishedUpgradeAt();
    // A second either side of the end of the upgrade, so the mark must leave within that time and
    // not earlier.
    SkipTo(finishesAt - 1);
    EXPECT_TRUE(ui.Shows("castle6/objBuilding"));
    SkipTo(finishesAt + 1);
    EXPECT_FALSE(ui.Shows("castle6/objBuilding"));
}

TEST_F(HomeScreen, TheMapIsWhereItWasLeftAfterAVisitToACastle)
{
    EnterHome();
    const Rect atFirst = ui.Find("castle11").ScreenRect();
    ui.Drag({760, 200}, {560, 380});
    const Rect dragged = ui.WaitFor("castle11").ScreenRect();
    // Makes sure that the drag of 200 to the left did move the map; otherwise the comparison after
    // the visit would also pass for a map reset to its start.
    ASSERT_LT(dragged.origin.x, atFirst.origin.x - 100);

    ui.Tap("castle11");
    WaitForState(GameState::Castle);
    EXPECT_TRUE(ui.Shows("CastleUI/'Frostmere'"));
    ui.PressBack();
    WaitForState(GameState::Home);
    EXPECT_NEAR(ui.Find("castle11").ScreenRect().origin.x, dragged.origin.x, 1);
    EXPECT_NEAR(ui.Find("castle11").ScreenRect().origin.y, dragged.origin.y, 1);
}

TEST_F(HomeScreen, AFreeResearchSlotLeadsToTheAcademy)
{
    EnterHome();
    ui.Tap("HomeUI/objEmpty");
    ui.WaitFor("ResearchUI");
}

// Taller than the world is drawn, the window shows no band of nothing under the map.
TEST_F(HomeScreen, AWindowTallerThanTheWorldIsCoveredByTheMap)
{
    SetDisplay({{900, 1600}});
    EnterHome();
    ui.Shot("home/home-tall");
    const Rect map = ui.Find("HomeMap").ScreenRect();
    // A strip one pixel high, just above the map's lower edge. If all of it has the same colour,
    // the map's picture does not reach that far.
    const std::vector<Color> bottom = ui.Pixels({map.origin + Vector2{0, 1}, {map.size.x, 1}})[0];
    EXPECT_FALSE(std::ranges::all_of(bottom, [&](const Color& pixel) { return pixel == bottom[0]; }));
}

/// A display, and the kingdom whose capital the home opens on.
struct HomeDisplay {
    const char* Name;
    int Kingdom;
    UILanguage Language;
    SceneOptions Options;
};

// Adds nothing but the parameter, so the helpers of HomeScreen serve here too.
class HomeOnADisplay : public HomeScreen, public testing::WithParamInterface<HomeDisplay> {};

TEST_P(HomeOnADisplay, HasRoomForEverything)
{
    const HomeDisplay& display = GetParam();
    // Display and language are set before the home is entered, so the first picture is already
    // laid out for them.
    SetDisplay(display.Options);
    SetLanguage(display.Language);
    EnterHome(display.Kingdom);
    ui.Shot(Format("home/home-{0}", display.Name));

    // Thirty hours make the countdowns long, and wars ten minutes off have theirs on show, so the
    // second picture is as full as the home gets here.
    OpenPromotions(Now() + Hour, Now() + 30 * Hour);
    ScheduleWars(Now() + 10 * Minute, Now() + Hour);
    server.Notice("The gates of the citadel are open");
    ui.Wait(4);
    ScrollView(ui.Find("HomeMap")).SetNormalizedPosition({0.6f, 0.3f});
    ui.Shot(Format("home/home-{0}-crowded", display.Name));
}

// The names serve both as test names, where googletest takes only letters, digits and underscores,
// and as parts of the pictures' names, so they must differ from one another.
INSTANTIATE_TEST_SUITE_P(Shapes, HomeOnADisplay,
                         testing::Values(HomeDisplay{"plain", 1, UILanguage::EN, {}},
                                         HomeDisplay{"vietnamese", 5, UILanguage::VN, {}},
                                         HomeDisplay{"notch", 3, UILanguage::EN, {{1600, 720}, 60}},
                                         HomeDisplay{"notchVietnamese", 4, UILanguage::VN, {{1600, 720}, 60}},
                                         HomeDisplay{"tabletVietnamese", 1, UILanguage::VN, {{1280, 960}}},
                                         HomeDisplay{"tablet", 2, UILanguage::EN, {{1280, 960}}},
                                         HomeDisplay{"large", 3, UILanguage::EN, {{1920, 1080}}}),
                         [](const auto& test) { return test.param.Name; });

/// Every kingdom a new player can choose, at every shape in both languages.
class EveryFirstView : public HomeScreen, public testing::WithParamInterface<std::tuple<int, Display>> {
protected:
    /// Every castle name that lies under the top bar, the player's card, a button or an icon, or is cut short.
    std::vector<std::string> CoveredNames()
    {
        // Two rectangles overlap when each begins before the other ends, on both axes. Edges that
        // merely touch do not count: one that ends at 100 is clear of one that begins at 100.
        const auto overlap = [](const Rect& a, const Rect& b) {
            return a.origin.x < b.origin.x + b.size.x && b.origin.x < a.origin.x + a.size.x &&
                   a.origin.y < b.origin.y + b.size.y && b.origin.y < a.origin.y + a.size.y;
        };
        std::vector<std::string> covered;
        // A name is listed once for each thing that lies over it, so a single one can appear
        // several times.
        for (const Node& label : ui.FindAll("HomeMap/castleName"))
            for (const char* cover : {"HomeUI/resourceBars", "HomeUI/playerCard", "HomeMenu/buttonEvents",
                                      "HomeMenu/buttonShop", "HomeMenu/buttonMail", "HomeMenu/buttonFriends",
                                      "HomeMenu/buttonGuide", "HomeMenu/dock", "HomeMenu/mainRow"})
                if (overlap(label.ScreenRect(), ui.Find(cover).ScreenRect()))
                    covered.push_back(Format("{0} under {1}", Label(label).GetText(), cover));
        // For covers whose number depends on what is shown: the caller has found them already, and
        // the text tells their kind instead of a path.
        const auto coveredBy = [&](const std::vector<Node>& shown, const char* what) {
            for (const Node& label : ui.FindAll("HomeMap/castleName"))
                for (const Node& icon : shown)
                    if (overlap(label.ScreenRect(), icon.ScreenRect()))
                        covered.push_back(Format("{0} under {1}", Label(label).GetText(), what));
        };
        const std::vector<Node> icons = ui.FindAll("eventIcons/HomeEventIcon");
        // Without icons nothing could be covered, and the check would pass without having looked
        // at anything.
        EXPECT_FALSE(icons.empty()) << "a new player's events have icons";
        coveredBy(icons, "an event icon");
        // The countdowns and the jackpot's figure hang below the offers.
        std::vector<Node> offers;
        // Tries each offer as a whole and its two hanging parts, such as
        // "HomeOffers/objJackpot/bigJackpotCash". Paths that lead to nothing shown are passed
        // over, since few offers have every part.
        for (const char* offer : {"objEventPayMilestones", "iconChestSaleOff", "objTimeLimitSaleOffGroup", "objJackpot",
                                  "objEventMiniJackpot"})
            for (const char* part : {"", "/timer", "/bigJackpotCash"})
                if (const Node shown = ui.Find(Format("HomeOffers/{0}{1}", offer, part)))
                    offers.push_back(shown);
        EXPECT_FALSE(offers.empty()) << "a new player is shown offers";
        coveredBy(offers, "an offer");
        return covered;
    }

    void ExpectCapitalNearTheMiddle(int kingdom)
    {
        const Vector2 capital = ui.Find(Format("castle{0}", kingdom)).ScreenRect().Center();
        const Vector2 screen = ui.GetScene().Size();
        // A quarter of the screen either way leaves the middle half: on a scene of 1600 by 720
        // that is 400 to 1200 across and 180 to 540 up. A kingdom's number is also that of its
        // capital's node.
        EXPECT_NEAR(capital.x, screen.x / 2, screen.x / 4);
        EXPECT_NEAR(capital.y, screen.y / 2, screen.y / 4);
    }
};

TEST_P(EveryFirstView, LeavesEveryCastleNameClear)
{
    const auto& [kingdom, display] = GetParam();
    SetDisplay(display.Options);
    SetLanguage(display.Language);
    EnterHome(kingdom);
    ExpectCapitalNearTheMiddle(kingdom);
    // Compared with an empty list, and not merely tested for being empty, so that a failure prints
    // the names and what covers them.
    EXPECT_EQ(CoveredNames(), std::vector<std::string>());

    // Back the next day with every offer and war open: the row of icons is at its longest.
    Restart();
    ui.WaitFor("RoleLoadUI");
    // Sent while the role screen is still up, so the home opens with everything in place and has
    // to lay itself out around it.
    OpenPromotions(Now() + Hour, Now() + 30 * Hour);
    ScheduleWars(Now() + 10 * Minute, Now() + Hour);
    ui.Tap("RoleLoadUI/buttonPlay");
    WaitForState(GameState::Home);
    // Confirms that the offers and the icon from OpenPromotions are really there; without them the
    // second look would repeat the first.
    ASSERT_TRUE(ui.Shows("HomeOffers/objTimeLimitSaleOffGroup") && ui.Shows("HomeEventIcons/eventIcon34"));
    ExpectCapitalNearTheMiddle(kingdom);
    EXPECT_EQ(CoveredNames(), std::vector<std::string>()) << "with every offer open";
}

/// A large screen besides the three shapes: the map shows more of itself, and more names meet the top row.
INSTANTIATE_TEST_SUITE_P(LargeScreen, EveryFirstView,
                         testing::Combine(testing::Range(1, 6),
                                          testing::Values(Display{"large", UILanguage::EN, {{1920, 1080}}},
                                                          Display{"largeVietnamese", UILanguage::VN, {{1920, 1080}}})),
                         [](const auto& test) {
                             // Gives names such as kingdom1_large, distinct for every pair of
                             // kingdom and display.
                             return Format("kingdom{0}_{1}", std::get<0>(test.param), std::get<1>(test.param).Name);
                         });
// Range leaves its end out, so this runs kingdoms 1 to 5, each combined with every display that
// EveryDisplay yields.
INSTANTIATE_TEST_SUITE_P(Kingdoms, EveryFirstView, testing::Combine(testing::Range(1, 6), EveryDisplay()),
                         [](const auto& test) {
                             return Format("kingdom{0}_{1}", std::get<0>(test.param), std::get<1>(test.param).Name);
                         });

} // namespace
} // namespace velmor
