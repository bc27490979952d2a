/*
 * Pushes odd player records, notices and chat lines to a running home and checks that its bars,
 * cards and dialogs still read sensibly. The parameterised suite enters the home, pushes one
 * case's sync elements, walks the home and its dialogs in a fixed order, and then looks through
 * the claims that the server received. The single tests push several values in turn within one
 * session and mostly compare readings. Game and Quests build elements for both kinds of test, and
 * HostileHome sends them as one role push.
 */
#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "journey/home/HostileHome.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/player/PriceModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "support/ui/Journey.h"
#include "ui_common/text/TextStyle.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
constexpr int UnknownQuest = 99'999;
constexpr int UnknownChapter = 99;
// Both far times lie outside the range of a 32-bit int, which ends at about 2.1 billion either
// way, so they have to be written with addLong or addArrayLong.
constexpr int64_t FarPast = -4'000'000'000LL;
constexpr int64_t FarFuture = 4'000'000'000LL;

/// Every dialog that the home opens above itself.
constexpr const char* Dialogs[] = {"MessageUI",         "MessageActionUI",   "ConfirmCash2UI", "InfoUI",
                                   "GiftCodeRewardsUI", "SystemUI",          "SeasonInfoUI",   "VipUI",
                                   "TurnDetailUI",      "ResourcesDetailUI", "PaymentUI",      "GameGuideUI",
                                   "NotiSettingsUI",    "EventsUI",          "ResetAccountUI"};

// One set of records for the tour. Name also becomes part of the test's name and of its
// screenshots' names, so it has to be unique and made of letters and digits.
struct HomeCase {
    const char* Name;
    // Called inside the test body, so the elements are built after static initialisation is over.
    std::function<std::vector<FBEncode>()> Elements;
    /// What the player card's VIP level then reads, where the case is about it.
    const char* VipReads = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const HomeCase& value, std::ostream* out)
{
    *out << value.Name;
}

// Carries no field until the caller adds some, so a case writes just the fields that it is about.
FBEncode Game()
{
    return SyncElement(ClientModel::PROP_GAME);
}

// Lines go into field 0 and the chapter into field 46. The optional itself is tested, not its
// value, so a chapter of 0 is still written, while a call without a chapter leaves the field out.
FBEncode Quests(std::vector<FBEncode> lines, std::optional<int> chapter = {})
{
    FBEncode activity = SyncElement(ClientModel::PROP_ACTIVITY).addArrayObject(0, lines);
    if (chapter)
        activity.addInt(46, *chapter);
    return activity;
}

/// The home and what its top bar, cards and prompts open, fed records that lie outside the realm's tables. None
/// may throw, log an error, hang or draw outside its frame; the driver fails the test on any of that, at every step.
class HostileHomeServer : public Journey, public testing::WithParamInterface<HomeCase> {
protected:
    // Taps the named controls of `screen` one by one and closes what they open. `keep` is the
    // dialog that has to stay open meanwhile; it is empty when the home itself is the screen.
    void TapEach(std::string_view keep, std::string_view screen, std::initializer_list<std::string_view> controls)
    {
        ui.TapEachAndClose(PathsIn(screen, controls), Dialogs, keep);
    }

    // Walks the home, the profile, the resource tabs and the season dialog, closing each before
    // the next is opened, because the next tap needs the home's own bar or button uncovered.
    void TourHome()
    {
        ui.Wait(1);
        ui.ExpectTidy("the home");
        ui.Shot(Format("home/hostile/home-{0}", GetParam().Name));
        if (GetParam().VipReads) {
            EXPECT_EQ(ui.Read("HomeUI/vipLevel"), GetParam().VipReads);
        }
        // Looks at the first character alone, so a minus further along in a reading would not fail
        // here.
        for (const char* bar : {"turnBar", "goldBar", "foodBar", "soldierBar", "cashBar"})
            EXPECT_FALSE(ui.Read(Format("HomeUI/{0}/amount", bar)).starts_with('-')) << bar << " reads below zero";
        ui.Tap("HomeUI/buttonSystem");
        ui.WaitFor("SystemUI/warlordTitle");
        ui.ExpectTidy("the profile");
        ui.Shot(Format("home/hostile/profile-{0}", GetParam().Name));
        EXPECT_FALSE(ui.Read("SystemUI/roleGlory").starts_with('-')) << "glory reads below zero";
        TapEach("SystemUI", "SystemUI", {"buttonGloryHelp", "buttonHelp", "buttonNotiSettings"});
        ui.CloseWithBack(Dialogs);
        ui.Tap("HomeUI/goldBar");
        ui.WaitFor("ResourcesDetailUI/table");
        for (const char* tab : {"toggleGold", "toggleFood", "toggleSoldier", "toggleSoldierEquip"}) {
            ui.Tap(Format("ResourcesDetailUI/{0}", tab));
            ui.Wait(0.5);
            ui.ExpectTidy(tab);
            ui.Shot(Format("home/hostile/resources-{0}-{1}", GetParam().Name, tab));
            // A tab need not have all three figures: FindAll then gives an empty list and the
            // inner loop checks nothing.
            for (const char* figure : {"total", "soldierAmount", "totalSoldiers"})
                for (const Node& label : ui.FindAll(Format("ResourcesDetailUI/{0}", figure)))
                    EXPECT_FALSE(Label(label).GetText().starts_with('-'))
                        << tab << ": " << figure << " reads below zero";
        }
        ui.CloseWithBack(Dialogs);
        ui.Tap("HomeUI/buttonSeason");
        ui.WaitFor("SeasonInfoUI/timer");
        ui.Shot(Format("home/hostile/season-{0}", GetParam().Name));
        ui.CloseWithBack(Dialogs);
        // A claim syncs the role back as the sandbox has it, so the quest bar comes last.
        TapEach({}, "HomeUI",
                {"turnBar", "goldBar", "foodBar", "soldierBar", "cashBar", "buttonSeason", "buttonVip", "buttonGuide",
                 "suggestMainQuest/buttonQuest"});
    }
};

TEST_P(HostileHomeServer, TheHomeAndItsDialogsStayWhole)
{
    EnterHome();
    // Pushed after EnterHome, so that the records reach a home already on screen and are not
    // replaced by the sync of the way in.
    HostileHome{GetParam().Elements()}.PushTo(server);
    ui.Wait(0.5);
    TourHome();
    // Runs after the tour, when its taps have had their chance to send a claim. With no claims the
    // loops pass, which is the wanted result for a quest or chapter that the tables lack.
    for (const MsgDecode& claim : server.Received(Command::QuestReward))
        EXPECT_NE(claim.getInt(2), UnknownQuest) << "a claim of a quest that the tables lack";
    for (const MsgDecode& claim : server.Received(Command::ChapterQuestReward))
        EXPECT_NE(claim.getInt(0), UnknownChapter) << "a claim of a chapter that the tables lack";
}

using HostileTurns = Journey;

TEST_F(HostileTurns, ASettlingTimeFarAheadAddsNoTurnsAndOneFarBackFillsTheStore)
{
    EnterHome();
    const struct {
        // A settling time ahead of now gives no elapsed time, so the 10 turns stay 10. One far in
        // the past would earn far more than fits, so the reading stops at 600.
        int64_t SettledAt;
        const char* Reads;
    } cases[] = {{FarFuture, "10"}, {FarPast, "600"}, {-Huge, "600"}};
    for (const auto& [settledAt, reads] : cases) {
        // Field 2 holds the turns and field 8 the settling time. Both are pushed anew for each
        // case, so the 600 of one case does not carry over into the next.
        HostileHome{{Game().addLong(2, 10).addLong(8, settledAt)}}.PushTo(server);
        ui.Wait(1.5);
        EXPECT_EQ(ui.Read("HomeUI/turnBar/amount"), reads) << "settled at " << settledAt;
        ui.ExpectTidy("the turns");
    }
}

using HostileQuestCounts = Journey;

TEST_F(HostileQuestCounts, TheDailyQuestNeverCountsBelowZero)
{
    EnterHome();
    const QuestLineModel& daily = Client().Activity().QuestLines().Line(QuestLineId::Daily);
    // Without a quest the loop below would push nothing, and the check for a minus would pass
    // without having tested anything.
    ASSERT_TRUE(daily.HasQuests());
    for (const auto& [group, quest] : daily.ActiveGroups())
        HostileHome{{Quests({HostileHome::QuestLine(QuestLineId::Daily, {{group, {quest->QuestId(), -4, 1}}})})}}
            .PushTo(server);
    ui.Wait(1);
    EXPECT_THAT(ui.Read("HomeUI/dailyQuestDesc"), testing::Not(testing::HasSubstr("-"))) << "a count below zero";
    ui.ExpectTidy("the daily quest");
}

using HostileHomeNotices = Journey;

/// The server's own texts keep the game's markup; however long or large, a notice stays inside its banner.
TEST_F(HostileHomeNotices, ALongOrLargeNoticeStaysInItsBanner)
{
    EnterHome();
    ui.Wait(5); // for the notices of the way in to pass
    // The first text has no space at which a line could break; the second asks for glyphs of size
    // 200.
    const std::string notices[] = {std::string(400, 'W'),
                                   "<size=200>Grand</size> <color=#ff0000>news</color> <b>now</b>"};
    for (const std::string& text : notices) {
        server.Notice(text);
        ui.Wait(1);
        ui.ExpectTidy("the notice");
        // The text's length tells the shots apart: 400 for the first and 61 for the second.
        ui.Shot(Format("home/hostile/notice-{0}", text.size()));
        // Lets this notice pass before the next one is sent, so that they are not judged together.
        ui.Wait(8);
    }
}

/// The latest line of the world chat, as the chat server may send it: from a VIP level outside the table, with a
/// name or a text of any length, or a system line of the server's own markup.
TEST_F(HostileHomeNotices, TheChatPreviewShowsAnyLineWhole)
{
    EnterHome();
    // The user id "0" with an empty name makes the system line, whose text carries markup. The
    // other lines come from a player, with one value at a time out of the ordinary.
    const struct {
        const char* Name;
        std::string UserId;
        std::string UserName;
        int Vip;
        std::string Text;
    } lines[] = {{"VipPastTable", "u1", "Tamsin", 99, "Hold the pass."},
                 {"VipNegative", "u1", "Tamsin", -5, "Hold the pass."},
                 {"VipHuge", "u1", "Tamsin", Huge, "Hold the pass."},
                 {"NameLong", "u1", std::string(400, 'W'), 1, "Hold the pass."},
                 {"TextLong", "u1", "Tamsin", 1, std::string(400, 'W')},
                 {"SystemMarkup", "0", "", 0, "<size=200>Grand</size> <color=#ff0000>news</color>"}};
    for (const auto& line : lines) {
        // The line itself is nested in field 1 of the message. It is stamped with the server's
        // present time, so its age is not what the case tests.
        server.Chat().Push(ChatCommand::World,
                           FBEncode().addLong(0, 0).addObject(1, FBEncode()
                                                                     .addLong(0, Client().ServerNow())
                                                                     .addString(1, line.UserId)
                                                                     .addString(2, line.UserName)
                                                                     .addInt(3, line.Vip)
                                                                     .addString(4, line.Text)));
        ui.Wait(1);
        ui.ExpectTidy(line.Name);
        // An opening bracket in the reading would mean that a tag was neither applied nor taken
        // out.
        EXPECT_THAT(ui.Read("HomeUI/latestChat"), testing::Not(testing::HasSubstr("<")))
            << line.Name << ": markup drawn as text";
        ui.Shot(Format("home/hostile/chat-{0}", line.Name));
    }
}

/// The chat server announces the jackpot's big prize; it may announce any sum.
TEST_F(HostileHomeNotices, TheJackpotsPrizeReadsAnySumWhole)
{
    EnterHome();
    for (const int cash : {-5'000, 0, 999'999'999, Huge}) {
        server.Chat().Push(ChatCommand::JackpotPrize, FBEncode().addInt(0, cash));
        ui.Wait(3);
        ui.ExpectTidy("the jackpot's prize");
        EXPECT_FALSE(ui.Read("HomeUI/bigJackpotCash").starts_with('-')) << cash;
        ui.Shot(Format("home/hostile/jackpot-{0}", cash));
    }
}

/// War times far ahead, far back, the wrong way round or missing.
TEST_F(HostileHomeNotices, WarTimersOfAnyTimeStayWhole)
{
    EnterHome();
    // Read once for every case. The seven waits of 1.5 seconds below add up to about 10, so an end
    // at now + 60 is still ahead when its case is checked.
    const int64_t now = Client().ServerNow();
    // An end too far off for its box reads as the longest the box holds.
    constexpr const char* Longest = "999 days";
    // A pair is start, then end. Starting at now - 60 puts the war under way, so the end decides
    // the reading. An end before its start, or no times at all, has to hide the timer.
    const struct {
        std::vector<int64_t> War;
        const char* Reads; // null for a timer that is hidden, empty for one whose reading is not checked
    } cases[] = {{{now - 60, FarFuture}, Longest},
                 {{now - 60, now + 4'000'000'000LL}, Longest},
                 {{now - 60, LLONG_MAX}, Longest},
                 {{FarPast, now + 60}, ""},
                 {{-(int64_t{1} << 62), now + 60}, ""},
                 {{now + 600, now - 600}, nullptr},
                 {{}, nullptr}};
    for (const auto& [war, reads] : cases) {
        // The same times go to four places in the battle record, so the four timers checked below
        // are expected to behave alike within a case.
        HostileHome{{SyncElement(ClientModel::PROP_BATTLE)
                         .addArrayLong(24, war)
                         .addObject(27, FBEncode().addArrayLong(11, war))
                         .addObject(30, FBEncode().addArrayLong(19, war))
                         .addObject(32, FBEncode().addArrayLong(11, war))}}
            .PushTo(server);
        ui.Wait(1.5);
        ui.ExpectTidy("the war timers");
        // back() on an empty vector is undefined, so the case without times takes 0. Otherwise the
        // name holds the end relative to now, such as -600 for the reversed pair.
        ui.Shot(Format("home/hostile/wars-{0}", war.empty() ? 0 : war.back() - now));
        for (const char* timer : {"guildWarTimer", "tdcTimer", "arenaTimer", "coloaTimer"}) {
            EXPECT_EQ(ui.Shows(Format("HomeWarTimers/{0}", timer)), reads != nullptr) << timer;
            // An empty string still demands that the timer is shown, but its reading counts down
            // and so is not compared.
            if (reads && *reads) {
                EXPECT_EQ(ui.Read(Format("HomeWarTimers/{0}/textTimer", timer)), reads) << timer;
            }
        }
    }
}

using HostileSoldiers = Journey;

/// The home's soldier bar and the army's total add up the same counts, none below zero, and keep to their boxes.
TEST_F(HostileSoldiers, TheSoldierBarAndTheArmysTotalCountTheSameAndFit)
{
    EnterHome();
    // Counts below zero add nothing: 20,000 beside five times -100 reads 20,000, not 19,500. Six
    // times 2,147,483,647 is 12,884,901,882, which reads 12884.9M and would not fit a 32-bit sum.
    const struct {
        const char* Name;
        std::vector<int64_t> Pack; // by soldier type, peasants above their limit so that none grow
        const char* Reads;
    } cases[] = {{"BesideSoldiersBelowZero", {0, 20'000, -100, -100, -100, -100, -100}, "20,000"},
                 {"Huge", {0, Huge, Huge, Huge, Huge, Huge, Huge}, "12884.9M"},
                 {"BelowZero", {0, -100, -100, -100, -100, -100, -100}, "0"}};
    for (const auto& [name, pack, reads] : cases) {
        HostileHome{{Game().addArrayLong(17, pack)}}.PushTo(server);
        ui.Wait(1);
        ui.ExpectTidy(name);
        ui.Shot(Format("home/hostile/soldiers-{0}", name));
        EXPECT_EQ(ui.Read("HomeUI/soldierBar/amount"), reads) << name;
        ui.Tap("HomeUI/soldierBar");
        ui.WaitFor("ResourcesDetailUI/totalSoldiers");
        ui.ExpectTidy(name);
        ui.Shot(Format("home/hostile/army-total-{0}", name));
        // Compared with the same expected text as the bar, so the two places cannot drift apart in
        // how they add or shorten the count.
        EXPECT_EQ(ui.Read("ResourcesDetailUI/totalSoldiers"), reads) << name;
        ui.CloseWithBack(Dialogs);
    }
}

using HostileSeason = Journey;

/// The player card marks a season that the realm does not know as the season dialog does, with no empty frame.
TEST_F(HostileSeason, TheCardMarksAnUnknownSeason)
{
    EnterHome();
    // The known season 1 comes last, so the icon also has to return, and the mark to go, after
    // three unknown ones.
    for (const int season : {0, 77, -2, 1}) {
        HostileHome{{Game().addInt(9, season)}}.PushTo(server);
        ui.Wait(0.5);
        const bool known = season == 1;
        EXPECT_EQ(ui.Shows("HomeUI/iconSeason"), known) << season;
        EXPECT_EQ(ui.Shows("HomeUI/unknownSeason"), !known) << season;
        if (!known) {
            EXPECT_EQ(ui.Read("HomeUI/unknownSeason"), UIHelper::UnknownMark);
        }
        ui.ExpectTidy("the season");
    }
}

using HostileProfile = Journey;

/// The price of a reset is the server's; one below zero can be neither shown nor paid.
TEST_F(HostileProfile, TheResetIsNeverOfferedAtAPriceBelowZero)
{
    EnterHome();
    // The first price may not be shown or paid; the second is the largest an int can hold and
    // tests whether the cost fits its box.
    for (const int price : {-50, Huge}) {
        HostileHome{
            {SyncElement(ClientModel::PROP_PRICES).addMapInt(0, {{static_cast<int>(PriceId::ResetAccount), price}})}}
            .PushTo(server);
        ui.Wait(0.5);
        ui.Tap("HomeUI/buttonSystem");
        ui.WaitFor("SystemUI/buttonReset");
        ui.Tap("SystemUI/buttonReset");
        ui.WaitFor("ResetAccountUI/buttonConfirm");
        ui.ExpectTidy("the reset");
        ui.Shot(Format("home/hostile/reset-{0}", price));
        EXPECT_THAT(ui.Read("ResetAccountUI/objCost"), testing::Not(testing::HasSubstr("-"))) << "a price below zero";
        // A confirm button that takes no tap is also a fine outcome. Where it does take one, the
        // loop below checks the price in field 1 of any reset that was sent.
        if (ui.Takes("ResetAccountUI/buttonConfirm")) {
            ui.Type("ResetAccountUI/inputConfirm", "nothing");
            ui.Tap("ResetAccountUI/buttonConfirm");
            ui.Wait(1);
        }
        for (const MsgDecode& sent : server.Received(Command::ResetAccount))
            EXPECT_GE(sent.getInt(1), 0) << "a reset paid below zero";
        ui.CloseWithBack(Dialogs);
    }
}

// The order of the cases does not matter, since each test enters the home afresh. A case without a
// third value is judged by the tour's general checks, not by a VIP reading.
const HomeCase HomeCases[] = {
    {"ResourcesZero", [] { return std::vector{Game().addLong(3, 0).addLong(4, 0).addLong(5, 0).addLong(2, 0)}; }},
    {"ResourcesNegative",
     [] {
         return std::vector{Game()
                                .addLong(3, -500)
                                .addLong(4, -500)
                                .addLong(5, -500)
                                .addLong(2, -5)
                                .addLong(18, -50)
                                .addLong(19, -50)
                                .addLong(20, -50)
                                .addLong(21, -50)
                                .addLong(22, -50)};
     }},
    {"ResourcesBelowABillion",
     [] {
         // The largest number of nine digits, one short of the next power of ten, so the widest
         // reading before a further digit is needed.
         constexpr int64_t Most = 999'999'999;
         return std::vector{Game().addLong(3, Most).addLong(4, Most).addLong(5, Most)};
     }},
    {"ResourcesHuge",
     [] { return std::vector{Game().addLong(3, Huge).addLong(4, Huge).addLong(5, Huge).addLong(2, Huge)}; }},
    {"ResourcesOf64Bits",
     [] { return std::vector{Game().addLong(3, INT64_MAX).addLong(4, INT64_MAX).addLong(5, INT64_MAX)}; }},
    {"SoldiersNegative",
     [] {
         // Six entries where the soldier bar's test sends seven, and the first is below zero too,
         // so both the length and the values are odd.
         return std::vector{Game().addArrayLong(17, {-100, -100, -100, -100, -100, -100})};
     }},
    {"SoldiersEmpty", [] { return std::vector{Game().addArrayLong(17, {})}; }},
    {"TurnsSettledFarAhead", [] { return std::vector{Game().addLong(2, 10).addLong(8, FarFuture)}; }},
    {"TurnsSettledFarBack", [] { return std::vector{Game().addLong(2, 10).addLong(8, FarPast)}; }},
    {"LevelZero", [] { return std::vector{Game().addInt(10, 0)}; }},
    {"LevelNegative", [] { return std::vector{Game().addInt(10, -3)}; }},
    {"LevelPastTable", [] { return std::vector{Game().addInt(10, 99)}; }},
    {"GloryNegative", [] { return std::vector{Game().addLong(0, -1'000)}; }},
    {"GloryHuge", [] { return std::vector{Game().addLong(0, INT64_MAX)}; }},
    {"SeasonZero", [] { return std::vector{Game().addInt(9, 0)}; }},
    {"SeasonUnknown", [] { return std::vector{Game().addInt(9, 77)}; }},
    {"SeasonNegative", [] { return std::vector{Game().addInt(9, -2)}; }},
    {"SeasonEndsFarAhead", [] { return std::vector{Game().addLong(42, FarFuture)}; }},
    {"SeasonEndedFarBack", [] { return std::vector{Game().addLong(42, FarPast)}; }},
    {"VipNegative",
     [] {
         return std::vector{Game().addArrayInt(37, {-3, -100, -5})};
     },
     "VIP ?"},
    {"VipHuge",
     [] {
         return std::vector{Game().addArrayInt(37, {Huge, Huge, Huge})};
     },
     "VIP ?"},
    {"VipEmpty", [] { return std::vector{Game().addArrayInt(37, {})}; }},
    {"DailyQuestUnknown",
     [] {
         // Five done of five needed looks ready to claim although the id is unknown; the test body
         // checks that no such claim goes out.
         return std::vector{Quests({HostileHome::QuestLine(QuestLineId::Daily, {{1, {UnknownQuest, 5, 5}}})})};
     }},
    {"DailyQuestNeedsNothing",
     [] {
         // With nothing needed, a share of done by needed would divide by zero.
         return std::vector{Quests({HostileHome::QuestLine(QuestLineId::Daily, {{1, {UnknownQuest, -4, 0}}})})};
     }},
    {"DailyQuestEmptyRecord",
     [] {
         // The group exists but its array is empty, so there is no id, done or needed to read by
         // position.
         return std::vector{Quests({HostileHome::QuestLine(QuestLineId::Daily, {{1, {}}})})};
     }},
    {"MainQuestUnknown",
     [] {
         // The chapter is 0 here, and the quest stands at 0 of 5, so it is not finished either.
         return std::vector{Quests({HostileHome::QuestLine(QuestLineId::Main, {{1, {UnknownQuest, 0, 5}}})}, 0)};
     }},
    {"ChapterUnknown", [] { return std::vector{Quests({}, UnknownChapter)}; }},
    {"ChapterQuestUnknown",
     [] {
         // The line and the chapter share the number 7, so the chapter finds a line of its own,
         // but the quest in it is unknown. The case before has a chapter with no line at all.
         return std::vector{Quests({HostileHome::QuestLine(7, {{1, {UnknownQuest, 5, 5}}})}, 7)};
     }},
    {"CampaignOnUnknownCastle",
     [] {
         return std::vector{SyncElement(ClientModel::PROP_CASTLES).addMapInt(3, {{99'999, 2}})};
     }},
    {"FirstGiftEndsFarAhead",
     [] {
         // The third entry is the end. The array holds ints, so INT_MAX is the farthest time it
         // can carry; FarFuture would not fit.
         return std::vector{SyncElement(ClientModel::PROP_ACTIVITY).addArrayInt(11, {0, 1, Huge, 0})};
     }},
    {"FirstGiftEndedFarBack",
     [] {
         return std::vector{SyncElement(ClientModel::PROP_ACTIVITY).addArrayInt(11, {0, 1, 1, 0})};
     }},
    {"FirstGiftClaimableWithoutEnd",
     [] {
         // The last entry is 1 here and 0 in the two cases before: the gift can be claimed
         // although its end is far below zero.
         return std::vector{SyncElement(ClientModel::PROP_ACTIVITY).addArrayInt(11, {-5, 1, -Huge, 1})};
     }},
    {"PromotionEndsFarAhead",
     [] {
         const std::vector<int> promotion{0, 0, 1, 0, 0, 0, 0, Huge};
         // The same array is sent twice, in the object of field 48 and under key 34 of the map in
         // field 33, so both places agree on the promotion's end.
         return std::vector{SyncElement(ClientModel::PROP_ACTIVITY)
                                .addObject(48, FBEncode().addArrayInt(0, promotion))
                                .addMapArrayInt(33, {{34, promotion}})};
     }},
    {"PromotionEmpty",
     [] {
         return std::vector{SyncElement(ClientModel::PROP_ACTIVITY)
                                .addObject(48, FBEncode().addArrayInt(0, {}))
                                .addMapArrayInt(33, {{34, {}}})};
     }},
    {"EventsUnknown",
     [] {
         // One unknown event has eight entries, as the promotion has; the other has a key below
         // zero and no entries at all.
         return std::vector{SyncElement(ClientModel::PROP_ACTIVITY)
                                .addMapArrayInt(33, {{9'999, {1, 1, 1, 1, 1, 1, 1, Huge}}, {-1, {}}})};
     }},
    {"FirstGiftEmpty", [] { return std::vector{SyncElement(ClientModel::PROP_ACTIVITY).addArrayInt(11, {})}; }},
};

// GoogleTest demands unique names of letters, digits and underscores from this function.
INSTANTIATE_TEST_SUITE_P(Cases, HostileHomeServer, testing::ValuesIn(HomeCases),
                         [](const testing::TestParamInfo<HomeCase>& info) { return info.param.Name; });

} // namespace
} // namespace velmor
