/*
 * Shows the current season with its picture, bonus and remaining time. OnUIStart copies the season
 * and its end from the game model; from then on the dialog works on these copies, and RefreshTimer
 * moves them on by itself when the end passes. OnUIRefresh lets the timer run only when the
 * server's second has changed.
 */
#include "features/home/season/SeasonInfoUI.h"

#include "app/GameFlow.h"
#include "data/tables/world/SeasonInfo.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/resources/Resources.h"
#include "engine/text/Unicode.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

namespace {

constexpr int SeasonCount = 4;
// Five hours, that is 18000 seconds.
constexpr int SeasonSeconds = 5 * 60 * 60;

} // namespace

VELMOR_CONTROLLER(SeasonInfoUI);

void SeasonInfoUI::OnUIStart()
{
    const GameModel& game = GameFlow::Instance().Client().GameModel();
    season = game.Season();
    nextSeasonTimer = game.NextSeasonAt();
    RefreshSeason();
    RefreshTimer();
}

void SeasonInfoUI::OnUIRefresh()
{
    if (second.Changed(GameFlow::Instance().Client().ServerNow()))
        RefreshTimer();
}

void SeasonInfoUI::RefreshSeason()
{
    const SeasonInfo* info = SeasonInfo::Find(season);
    if (!info) {
        // A season that the table lacks has no name, picture or bonus to show.
        SetTitle(UIHelper::UnknownMark);
        background.SetSprite({});
        bonus.SetText(UIHelper::UnknownMark);
        // Season 0 stands for unknown in the scene, as the cycle below yields only 1 to 4.
        GetNode().SetProperty("season", 0);
        return;
    }
    SetTitle(Unicode::ToUpper(info->Name));
    background.SetSprite(Services::Current().Resources().FindSprite(Format("Season/season{0}", season)));
    bonus.SetText(info->Description);
    GetNode().SetProperty("season", season);
}

void SeasonInfoUI::RefreshTimer()
{
    const std::int64_t now = GameFlow::Instance().Client().ServerNow();
    // At the exact end the timer still reads zero; the turn comes a second later.
    if (now > nextSeasonTimer) {
        // Seasons count from 1, hence the remainder before the addition: 3 becomes 4, and 4
        // becomes 4 % 4 + 1 = 1.
        season = season % SeasonCount + 1;
        nextSeasonTimer = now + SeasonSeconds;
        RefreshSeason();
    }
    timer.SetText(TextData::getClientText(Text::SeasonEndsIn, UIHelper::RunningTimer(nextSeasonTimer - now)));
}

} // namespace velmor
