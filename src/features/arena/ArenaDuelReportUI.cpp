/*
 * Shows the fights of one duel and fetches a fight's script when its report or replay is asked
 * for. Show stores the duel and forgets the watched session, so the refresh that follows fills the
 * rows; later refreshes fill them again only when the session's id or version changes. Both
 * buttons go through PullFight, which differs only in the function that receives the script.
 */
#include "features/arena/ArenaDuelReportUI.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "features/arena/ArenaUI.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/requests/war/ArenaResponses.h"
#include "ui_common/GameUI.h"

namespace velmor {

using TextData::getClientText;

namespace {

/// Fights 1 and 2 have side A first, 3 and 4 side B.
constexpr int FightsWithAFirst = 2;

} // namespace

VELMOR_CONTROLLER(ArenaDuelReportUI);

void ArenaDuelReportUI::OnCreate()
{
    // Stops at the shortest of the three lists, so no button is read past its end or left without
    // a fight index.
    for (int row = 0; row < std::min({buttonReports.Count(), buttonReplays.Count(), static_cast<int>(fights.size())});
         ++row) {
        const int fight = fights[static_cast<size_t>(row)];
        buttonReports[row].OnClick().Set(Owned([this, fight] { ShowReport(fight); }));
        buttonReplays[row].OnClick().Set(Owned([this, fight] { PlayReport(fight); }));
    }
}

void ArenaDuelReportUI::Show(int arenaDuelId, const std::string& teamA, const std::string& teamB)
{
    duelId = arenaDuelId;
    for (int row = 0; row < reports.Count(); ++row) {
        // Rows 0 and 1 name team A first, rows 2 and 3 team B.
        const bool aFirst = row < FightsWithAFirst;
        reports[row].SetText(getClientText(Text::ArenaDuelFight, aFirst ? teamA : teamB, aFirst ? teamB : teamA));
    }
    sessionId.Reset();
    sessionVersion.Reset();
    OnUIRefresh();
}

void ArenaDuelReportUI::OnUIRefresh()
{
    const ArenaSessionModel& session = ShownSession();
    // Asked before the condition below, since `||` would skip it when the version has changed and
    // the watch would keep the old id.
    const bool otherSession = sessionId.Changed(session.Id());
    if (sessionVersion.Changed(session.Version()) || otherSession)
        RefreshFights();
}

void ArenaDuelReportUI::RefreshFights()
{
    // A decided duel has all its fights on record; a row whose script is missing says so when asked.
    using enum ArenaDuel::Fights;
    const Ref<const ArenaDuel> duel = ShownSession().FindDuel(duelId);
    // A duel that the session does not know reads as not fought.
    const ArenaDuel::Fights record = duel ? duel->Record() : NotFought;
    for (int row = 0; row < fightRows.Count(); ++row)
        fightRows[row].SetActive(record == Fought);
    notFought.SetActive(record == NotFought);
    notRecorded.SetActive(record == Bye);
}

void ArenaDuelReportUI::PullFight(int id, void (*then)(Ref<FightingScript> script))
{
    GameFlow::Instance().NET_ArenaLoadDuelScript(
        duelId, id, Owned([then](const ArenaLoadCBScriptResponse& reply) {
            if (!reply.Success())
                return;
            if (!reply.Script) {
                GameUI::Instance().ShowMessage(getClientText(Text::Notice), getClientText(Text::ArenaFightMissing));
                return;
            }
            then(reply.Script);
        }));
}

void ArenaDuelReportUI::ShowReport(int id)
{
    PullFight(id, [](Ref<FightingScript> script) { OpenBattleReport(false, std::move(script), false, {}); });
}

void ArenaDuelReportUI::PlayReport(int id)
{
    PullFight(id, [](Ref<FightingScript> script) { OpenBattleReplay(false, std::move(script)); });
}

} // namespace velmor
