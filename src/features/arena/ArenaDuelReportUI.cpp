#include "features/arena/ArenaDuelReportUI.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "state/requests/war/ArenaResponses.h"

namespace velmor {

using TextData::getClientText;

namespace {

/// Fights 1 and 2 have side A first, 3 and 4 side B.
constexpr int FightsWithAFirst = 2;

} // namespace

VELMOR_CONTROLLER(ArenaDuelReportUI);

void ArenaDuelReportUI::OnCreate()
{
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
        const bool aFirst = row < FightsWithAFirst;
        reports[row].SetText(getClientText(Text::ArenaDuelFight, aFirst ? teamA : teamB, aFirst ? teamB : teamA));
    }
}

void ArenaDuelReportUI::ShowReport(int id)
{
    GameFlow::Instance().NET_ArenaLoadDuelScript(duelId, id, Owned([](const ArenaLoadCBScriptResponse& reply) {
                                                     if (reply.Success() && reply.Script)
                                                         OpenBattleReport(false, reply.Script, false, {});
                                                 }));
}

void ArenaDuelReportUI::PlayReport(int id)
{
    GameFlow::Instance().NET_ArenaLoadDuelScript(duelId, id, Owned([](const ArenaLoadCBScriptResponse& reply) {
                                                     if (reply.Success() && reply.Script)
                                                         OpenBattleReplay(false, reply.Script);
                                                 }));
}

} // namespace velmor
