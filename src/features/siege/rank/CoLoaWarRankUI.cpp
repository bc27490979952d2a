/*
 * Serves three ranking tabs from a single table, with the rows and version of each tab kept in
 * lists. Turning a tab on selects it, draws the rows already held and asks the server for newer
 * ones; the reply is filed under the tab that asked. Show fills the guild tab from its caller's
 * data and empties the other two.
 */
#include "features/siege/rank/CoLoaWarRankUI.h"

#include "app/GameFlow.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaTopElement.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/war/SiegeResponses.h"
#include "ui_common/guild/GuildRow.h"
#include "ui_common/war/GuildWarTopRow.h"

namespace velmor {

VELMOR_CONTROLLER(CoLoaWarRankUI);

void CoLoaWarRankUI::OnCreate()
{
    const std::pair<const Toggle*, TopId> tabs[] = {
        {&toggleTopGuild, TopGuilds}, {&toggleTopMemberAtk, TopAttackers}, {&toggleTopMemberDef, TopDefenders}};
    // Each handler carries its own tab id. The toggle being switched off reports too, and
    // OnTabChanged ignores it.
    for (const auto& [toggle, top] : tabs)
        toggle->OnChanged().Add(Owned([this, top](bool on) { OnTabChanged(top, on); }));
    m_tableView.SetSource(*this,
                          {.rowCount = [this] { return static_cast<int>(lists.at(Index(selected)).rows.size()); },
                           .fillRow = [this](int row) { FillRow(row); }});
}

void CoLoaWarRankUI::Show(int roomId, std::vector<Ref<ArenaTopElement>> guilds, int version)
{
    battleId = roomId;
    // Drops the rows and versions of the room shown before, so the player tabs start again from
    // version 0.
    lists = {};
    lists.at(Index(TopGuilds)) = {std::move(guilds), version};
    selected = TopGuilds;
    // The opener has just pulled the guilds; only a later return to their tab pulls them again.
    needLoadGuilds = false;
    // A toggle that is already on has no change to report, so the handler is called directly.
    if (toggleTopGuild.IsOn())
        OnTabChanged(TopGuilds, true);
    else
        toggleTopGuild.SetOn(true);
    // Raised only after the selection above, which must see it down to skip the pull.
    needLoadGuilds = true;
    // OnTabChanged returned before drawing the guilds, so they are drawn here.
    m_tableView.ReloadData();
    objEmpty.SetActive(lists.at(Index(selected)).rows.empty());
}

void CoLoaWarRankUI::OnTabChanged(TopId top, bool on)
{
    if (!on)
        return;
    selected = top;
    if (top == TopGuilds && !needLoadGuilds)
        return;
    m_tableView.ReloadData();
    objEmpty.SetActive(lists.at(Index(top)).rows.empty());
    Pull(top);
}

void CoLoaWarRankUI::Pull(TopId top)
{
    GameFlow::Instance().NET_COLOA_PullTop(battleId, top, lists.at(Index(top)).version,
                                           Owned([this, top](const CLPullTopResponse& reply) {
                                               if (!reply.Success())
                                                   return;
                                               // With version 7 held, an empty reply at version 7
                                               // keeps the rows, while an empty reply at version 8
                                               // clears them.
                                               Ranking& ranking = lists.at(Index(top));
                                               // A list that has not changed comes back as its version only.
                                               if (!reply.TopData.empty() || reply.Version != ranking.version)
                                                   ranking.rows = reply.TopData;
                                               ranking.version = reply.Version;
                                               // A reply for a tab the player has since left is
                                               // stored but not drawn, as the table now reads
                                               // another list.
                                               if (selected != top)
                                                   return;
                                               m_tableView.ReloadData();
                                               objEmpty.SetActive(ranking.rows.empty());
                                           }));
}

void CoLoaWarRankUI::FillRow(int row)
{
    const ArenaTopElement& element = *lists.at(Index(selected)).rows.at(static_cast<size_t>(row));
    if (selected == TopGuilds)
        return m_tableView.Dequeue(guildRow).ShowTop(row, element);
    m_tableView.Dequeue(memberRow).ShowTop(row, element, GameFlow::Instance().Client().IndexModel().RoleId());
}

} // namespace velmor
