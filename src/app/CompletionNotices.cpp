#include "app/CompletionNotices.h"

#include "app/GameFlow.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/text/TextData.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/player/GameModel.h"
#include "ui_common/notices/SystemNotiMessageUI.h"
#include "ui_common/text/BuildingName.h"

namespace velmor {

namespace {

void Announce(std::string_view extraText, const std::string& subject)
{
    if (const auto notices = SystemNotiMessageUI::Instance())
        notices->PlayNotiMessage(TextData::getExtraText(extraText, subject));
}

// These run in the middle of a sync, so an id without a row must not throw.

void BuildingLevelUpdated(int castleId, int previousLevel, const BuildingModel& building)
{
    const CastleInfo* castle = CastleInfo::Find(castleId);
    // A level that the tables lack was reached by no upgrade.
    if (castle && previousLevel >= 1 && previousLevel != building.Level() && building.HasKnownLevel())
        Announce("noti_building_finished",
                 Format("{0} - {1} (Lv.{2})", castle->Name, UIHelper::BuildingName(building.Type()), building.Level()));
}

void ResearchAdded(int researchId)
{
    const ResearchInfo* research = ResearchInfo::Find(researchId);
    if (research && GameFlow::Instance().Client().GameModel().Reseaching().Contains(researchId))
        Announce("noti_research_finished", Format("{0} ({1})", research->Name, research->Level));
}

} // namespace

void AnnounceCompletions(ClientModel& client)
{
    client.UserCastles().OnBuildingLevelUpdated = BuildingLevelUpdated;
    client.GameModel().Researched().OnElementeAdded = ResearchAdded;
}

} // namespace velmor
