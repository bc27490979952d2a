/*
 * Checks what the dialogs for registering and accepting a guild war work out from the clock, the
 * guild's power and the number of wars fought that day. Models are filled by encoding numbered
 * fields and syncing from the decoded message. Each case sets the guild, and the clock where it
 * matters, before it creates a dialog, then destroys that dialog so that the next case starts
 * afresh.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "features/war/rooms/AcceptGuildWarRequestUI.h"
#include "features/war/rooms/RegisterGuildWarUI.h"
#include "framework/net/codec/FBEncode.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/ModelPool.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/war/GuildWarRoomModel.h"
#include "state/requests/guild/GuildState.h"
#include "support/ui/CommonUi.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

// This is 19,676 times 86,400 seconds, so a time of day is simply added to it.
constexpr int64_t Day = 1'700'006'400; // 00:00 UTC of a day

class PledgeDialogs : public CommonUi {
protected:
    // Puts a new model in place of the player's guild. Field 14 carries the power and field 15 the
    // wars already fought today. An open dialog shows the new values once a dropdown changes.
    void SetGuild(int power, int warsToday)
    {
        const Ref<GuildModel> guild(MakeModel<GuildModel>());
        guild->Sync(
            MsgDecode(FBEncode().addInt(0, 5).addString(1, "Night Owls").addInt(14, power).addInt(15, warsToday)));
        player.Guild().GuildData = guild;
    }

    RegisterGuildWarUI& OpenRegister(int hour, int minute)
    {
        // The clock is set before the dialog exists, so its default start is worked out from this
        // time.
        player.Client().Reset(Day + hour * 3600 + minute * 60, 0);
        RegisterGuildWarUI& dialog =
            ui.GetScene().Instantiate("RegisterGuildWarUI", gameUI.RootUI).Get<RegisterGuildWarUI>();
        dialog.Show(Owned([](std::int64_t, int) {}));
        return dialog;
    }

    std::string Read(const char* id) { return ui.Read(id); }
};

TEST_F(PledgeDialogs, TheStartLiesAboutThirtyFiveMinutesAheadOnTheFiveMinuteGrid)
{
    SetGuild(1000, 0);
    struct Case {
        int hour, minute;
        int64_t start; // seconds into the day
    };
    // The start is the time plus 35 minutes, rounded down to five: 10:24 gives 10:59 and so 10:55,
    // 10:25 gives 11:00 exactly, 10:59 gives 11:34 and so 11:30. From 23:30 it passes midnight and
    // lands five minutes into the next day.
    for (const Case& at : {Case{10, 24, 10 * 3600 + 55 * 60},
                           {10, 25, 11 * 3600},
                           {10, 59, 11 * 3600 + 30 * 60},
                           {23, 30, 24 * 3600 + 5 * 60},
                           {0, 0, 35 * 60}}) {
        SCOPED_TRACE(testing::Message() << at.hour << ":" << at.minute);
        RegisterGuildWarUI& dialog = OpenRegister(at.hour, at.minute);
        EXPECT_EQ(dialog.StartAt() - Day, at.start);
        Dropdown hours(dialog.GetNode().FindNode("hourMatch"));
        // Index 0 is the current hour in this list and minute 0 in the other, which together give
        // the full hour.
        hours.SetIndex(0);
        Dropdown(dialog.GetNode().FindNode("minMatch")).SetIndex(0);
        EXPECT_EQ(dialog.StartAt() - Day, at.hour * 3600) << "the current hour, though its start has passed";
        dialog.GetNode().Destroy();
        ui.Step();
    }
}

TEST_F(PledgeDialogs, TheShareRunsFromAllToSixtyPerCentAndIsTakenIn64Bits)
{
    SetGuild(12'345, 0);
    RegisterGuildWarUI& dialog = OpenRegister(12, 0);
    Dropdown share(dialog.GetNode().FindNode("powerMatch"));
    EXPECT_EQ(dialog.Power(), 100);
    // Each index takes off five points: 8 gives 100 - 40 = 60, and 3 gives 85.
    share.SetIndex(8);
    EXPECT_EQ(dialog.Power(), 60);
    share.SetIndex(3);
    EXPECT_EQ(dialog.Power(), 85);
    // 12,345 * 85 / 100 is 10,493.25, and the fraction is dropped.
    EXPECT_EQ(Read("RegisterGuildWarUI/guildPower"), "10,493");
    SetGuild(2'000'000'000, 0);
    // Multiplied by 100 before the division, this power reaches 200,000,000,000, far above the
    // 32-bit limit of about 2.1 billion, although the result itself fits.
    share.SetIndex(0);
    EXPECT_EQ(Read("RegisterGuildWarUI/guildPower"), "2,000,000,000") << "a strong guild overflows 32 bits";
}

TEST_F(PledgeDialogs, TheDaysWarCountPicksItsBonusRowAndTheLastRowServesFromTheFifthWarOn)
{
    struct Case {
        int wars;
        const char* count;
        const char* items;
    };
    // The text counts the war about to be registered, one more than those fought: 3 reads as war
    // 4. Counts 4 and 9 share the last bonus row.
    for (const Case& day : {Case{0, "War 1 of the day", "<color=#00ff00>+100%</color>"},
                            {3, "War 4 of the day", "<color=#00ff00>+10%</color>"},
                            {4, "War 5 of the day", "<color=#ff0000>0%</color>"},
                            {9, "War 10 of the day", "<color=#ff0000>0%</color>"}}) {
        SCOPED_TRACE(day.wars);
        SetGuild(1000, day.wars);
        RegisterGuildWarUI& dialog = OpenRegister(12, 0);
        EXPECT_EQ(Read("RegisterGuildWarUI/dailyMatchCount"), day.count);
        EXPECT_EQ(Label(dialog.GetNode().FindNode("bonusItemPercent")).GetText(), day.items);
        // Read finds the dialog by its name, so this one has to be gone before the next case
        // creates another.
        dialog.GetNode().Destroy();
        ui.Step();
    }
}

TEST_F(PledgeDialogs, TheVerdictComparesTheShareWithTheHostWithinFifteenPerCent)
{
    const Ref<GuildWarRoomModel> room(MakeModel<GuildWarRoomModel>());
    // Field 7 is the host's power. With 10,000 the even band runs from 8,500 to 11,500, both ends
    // included, and the cases sit on each edge and one point outside it.
    room->Sync(MsgDecode(FBEncode().addInt(0, 3).addLong(2, Day + 3600).addString(6, "<b>Red</b>").addInt(7, 10'000)));
    struct Case {
        int mine;
        const char* verdict;
    };
    for (const Case& power : {Case{8'499, "Your guild is weaker"},
                              {8'500, "An even match"},
                              {11'500, "An even match"},
                              {11'501, "Your guild is stronger"}}) {
        SCOPED_TRACE(power.mine);
        SetGuild(power.mine, 0);
        AcceptGuildWarRequestUI& dialog =
            ui.GetScene().Instantiate("AcceptGuildWarRequestUI", gameUI.RootUI).Get<AcceptGuildWarRequestUI>();
        dialog.Show(room, Owned([](int) {}));
        EXPECT_EQ(Read("AcceptGuildWarRequestUI/enemyStatus"), power.verdict);
        EXPECT_EQ(Read("AcceptGuildWarRequestUI/enemyGuildName"), "<b>Red</b>");
        dialog.GetNode().Destroy();
        ui.Step();
    }
}

} // namespace
} // namespace velmor
