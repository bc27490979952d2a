/*
 * Lists the players who ask to join the current guild and sends the answer to each. Show takes the
 * guild from the session and draws it; OnUIRefresh draws again when the version of the requests
 * changes. Approving and rejecting are the same server call with opposite flags. Both ignore the
 * result, because the rows follow the guild's data and not the reply.
 */
#include "features/guild/members/GuildApproveRequestsUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "features/guild/members/GuildRequestRow.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/guild/GuildState.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/widgets/FollowRows.h"

namespace velmor {
namespace {

/// Part of the text: the client does not count against it.
constexpr int RequestCap = 50;

} // namespace

VELMOR_CONTROLLER(GuildApproveRequestsUI);

void GuildApproveRequestsUI::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listRequests.size()); },
                            .fillRow = [this](int row) { FillRow(row); }});
}

void GuildApproveRequestsUI::Show()
{
    guildData = PlayerSession::Current().Guild().GuildData;
    Refresh(false);
}

void GuildApproveRequestsUI::OnUIRefresh()
{
    if (guildData && guildVersion.Changed(guildData->JoinRequests().Version()))
        Refresh(true);
}

void GuildApproveRequestsUI::Refresh(bool visible)
{
    if (!guildData)
        return;
    const GuildModel& guild = *guildData;
    // Marks this version as drawn. Show relies on it as well, since it does not reset the watch
    // itself.
    guildVersion.Changed(guild.JoinRequests().Version());
    // Seven requests read as 7/50, with only the 7 coloured.
    requestCount.SetText(Format(
        "{0}/{1}", UIHelper::Colored(Format("{0}", guild.JoinRequests().Count()), TextColor::Count), RequestCap));
    const int func = guild.GetFuncOfMember(GameFlow::Instance().Client().IndexModel().UserId());
    // Worked out before the table is filled, because FillRow hands it to each row. Any other role
    // still gets the list, but with permissions false.
    permissions = func == GuildModel::FuncVicePresident || func == GuildModel::FuncPresident;
    listRequests.clear();
    for (const auto& [id, request] : guild.JoinRequests())
        listRequests.push_back(request);
    objEmpty.SetActive(listRequests.empty());
    // Show passes false for a full reload; an update of the open window passes true and goes
    // through FollowRows.
    if (visible)
        FollowRows(table, static_cast<int>(listRequests.size()));
    else
        table.ReloadData();
}

void GuildApproveRequestsUI::FillRow(int row)
{
    GuildRequestRow& cell = table.Dequeue<GuildRequestRow>();
    cell.Show(row, *listRequests.at(static_cast<size_t>(row)), permissions);
    // The handlers keep the cell and read its UserId at the press, so no row number can go stale
    // when the list is rebuilt in between.
    cell.ObjApprove.OnClick().Set(Owned([this, &cell] { ApproveRequest(cell); }));
    cell.ObjectReject.OnClick().Set(Owned([this, &cell] { RejectRequest(cell); }));
}

// The row goes when the guild that the server sends next no longer holds the request.
void GuildApproveRequestsUI::ApproveRequest(const GuildRequestRow& cell)
{
    GameFlow::Instance().NET_GuildApproveRequest(cell.UserId, true, [](bool) {});
}

void GuildApproveRequestsUI::RejectRequest(const GuildRequestRow& cell)
{
    GameFlow::Instance().NET_GuildApproveRequest(cell.UserId, false, [](bool) {});
}

} // namespace velmor
