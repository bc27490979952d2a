#pragma once

#include "base/Format.h"
#include "data/VelmorSettings.h"
#include "data/lookups/Glory.h"
#include "features/battle/attack/FightingUI.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/CommunicationModel.h"
#include "support/ui/Journey.h"

namespace velmor {

/// A button of the combat row, in the list of reports, whose line holds that name.
inline std::string ReportRowOf(UiDriver& ui, const std::string& name, const char* button)
{
    const size_t rows = ui.FindAll("FightingReportsUI/FightingReportCell").size();
    for (size_t i = 0; i < rows; ++i) {
        const std::string row = Format("FightingReportsUI/FightingReportCell[{0}]", i);
        if (ui.Read(row + "/textDetail").find(name) != std::string::npos)
            return row + "/" + button;
    }
    throw std::logic_error("no row for " + name);
}

/// The battle screen against the sandbox's rivals.
class BattleJourney : public Journey {
protected:
    FightingUI& EnterBattle()
    {
        ui.Tap("HomeUI/buttonFighting");
        WaitForState(GameState::Fighting);
        return ui.WaitFor("FightingUI").Get<FightingUI>();
    }

    sandbox::BattleRecords Records()
    {
        sandbox::BattleRecords records;
        server.Edit([&](sandbox::Role& role) { records = *role.Battles; });
        return records;
    }

    /// From the home to the first force of an attack on a campaign castle that no one has beaten yet.
    void OpenCampaignForce(int castle)
    {
        Edit([castle](sandbox::Role& role) { role.Campaigns[castle] = 0; });
        ui.Tap("HomeUI/castle" + std::to_string(castle));
        WaitForState(GameState::Castle);
        ui.WaitFor("CastleInprogressDetail");
        TapToOpen("CastleInprogressDetail/troop", "SetupAttackUI");
        TapToOpen("SetupAttackUI/base0", "SetupFightingBaseUI");
    }

    static int LevelOf(const sandbox::Rival& rival) { return DataHelper::GloryLevel(rival.Public.Glory); }

    /// The first rival that matches, by the sandbox's own list.
    sandbox::Rival FindRival(const std::function<bool(const sandbox::Rival&)>& wanted)
    {
        for (const sandbox::Rival& rival : Records().Rivals)
            if (wanted(rival))
                return rival;
        throw std::logic_error("no such rival");
    }

    /// One the player may fight: in range, outside the player's guild, without a shield.
    bool Attackable(const sandbox::Rival& rival)
    {
        const int mine = Client().GameModel().Level();
        return (LevelOf(rival) == mine || LevelOf(rival) == mine + 1) && rival.ShieldEndsAt <= Client().ServerNow() &&
               (rival.Public.GuildId == 0 || rival.Public.GuildId != Client().CommunicationData().GuildId());
    }

    /// Opens a rival's profile through the search.
    void OpenProfile(const std::string& userId)
    {
        TapToOpen("FightingUI/buttonSearch", "FindOpponentUI");
        ui.Type("FindOpponentUI/inputUserId", userId);
        TapToOpen("FindOpponentUI/buttonConfirm", "OpponentInfoUI");
    }

    std::vector<std::string> ListedIds(const FightingUI& screen) const
    {
        std::vector<std::string> ids;
        for (const Ref<IndexModel>& opponent : screen.Listed())
            ids.push_back(opponent->UserId());
        return ids;
    }

    static int PageSize() { return VelmorSettings::PVPOpponentsPerPage(); }
};

} // namespace velmor
