/*
 * Walks the home's season dialog through four season changes, moving the clock by skips and
 * comparing the timer and the bonus text with what the season table says. Both tests keep their
 * own season number and end time and move them on in step with the client.
 */
#include "base/Format.h"
#include "data/tables/world/SeasonInfo.h"
#include "state/models/ClientModel.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using SeasonJourney = Journey;

// A season lasts 18,000 seconds, but the next end lies 18,001 after the last: the timer stands at
// 0:00:00 on the end itself and reads 5:00:00 one second later.
constexpr int SeasonSeconds = 5 * 60 * 60;
constexpr double NoticeSeconds = 4;

TEST_F(SeasonJourney, LeftOpenTheDialogGoesRoundTheYear)
{
    EnterHome();
    SettleTheWars();
    ui.Tap("HomeUI/buttonSeason");
    ui.WaitFor("SeasonInfoUI");
    int season = Client().GameModel().Season();
    int64_t endsAt = Client().GameModel().NextSeasonAt();

    for (int turn = 0; turn < 4; ++turn) {
        // Each skip is measured anew from the server's clock, so the time that waits and pictures
        // take does not add up over the turns.
        ui.Skip(static_cast<double>(endsAt - 96 - Client().ServerNow()));
        ui.Wait(5); // for the notices of what finished meanwhile to leave the picture
        ui.Skip(static_cast<double>(endsAt - 90 - Client().ServerNow()));
        EXPECT_EQ(ui.Read("SeasonInfoUI/timer"), "Season ends in 0:01:30");
        EXPECT_EQ(ui.Read("SeasonInfoUI/bonus"), SeasonInfo::Get(season).Description);
        ui.Shot("home/season" + std::to_string(season));
        ui.Skip(90);
        EXPECT_EQ(ui.Read("SeasonInfoUI/timer"), "Season ends in 0:00:00");
        ui.Skip(1);
        EXPECT_EQ(ui.Read("SeasonInfoUI/timer"), "Season ends in 5:00:00");
        endsAt += 1 + SeasonSeconds;
        season = season == 4 ? 1 : season + 1;
    }

    ui.Tap("SeasonInfoUI/buttonClose");
    EXPECT_FALSE(ui.Shows("SeasonInfoUI")) << "it closes without a slide";
}

TEST_F(SeasonJourney, EverySeasonFitsInVietnamese)
{
    SetLanguage(UILanguage::VN);
    EnterHome();
    ui.Tap("HomeUI/buttonSeason");
    ui.WaitFor("SeasonInfoUI");
    int season = Client().GameModel().Season();
    int64_t endsAt = Client().GameModel().NextSeasonAt();
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_EQ(ui.Read("SeasonInfoUI/bonus"), SeasonInfo::Get(season).Description);
        ui.Shot(Format("home/season{0}-vi", season));
        ui.Skip(static_cast<double>(endsAt + 1 - Client().ServerNow()));
        endsAt += 1 + SeasonSeconds;
        ui.Wait(NoticeSeconds); // what finished meanwhile would cover the picture
        // Season 4 gives 4 % 4 + 1 = 1, so four turns meet each season, whichever is first.
        season = season % 4 + 1;
    }
}

} // namespace
} // namespace velmor
