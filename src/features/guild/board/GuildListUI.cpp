/*
 * Shows one page of guilds in a table and asks GameFlow for the others. Show starts at page 0 with
 * rows its caller already holds; the page buttons go through FetchPage, whose reply handler ends
 * in RefreshList. _guildList holds the current page alone, so a row number is a position in that
 * page, not on the whole board. A join press sends or withdraws a request and redraws the visible
 * rows on success.
 */
#include "features/guild/board/GuildListUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "features/guild/OpenGuild.h"
#include "features/guild/board/CreateGuildUI.h"
#include "ui_common/guild/GuildRow.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/guild/GuildResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <algorithm>
#include <cmath>

namespace velmor {

VELMOR_CONTROLLER(GuildListUI);

void GuildListUI::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(_guildList.size()); },
                            .fillRow = [this](int row) { FillRow(row); }});
}

void GuildListUI::Show(const std::vector<Ref<GuildModel>>& listGuilds, int guildCount)
{
    currentPage = 0;
    RefreshList(listGuilds, guildCount);
}

void GuildListUI::RefreshList(const std::vector<Ref<GuildModel>>& guildList, int guildCount)
{
    _guildList = guildList;
    // A board below 0 is empty; an empty board has page -1, and both page buttons then do nothing.
    numPages = static_cast<int>(std::ceil(static_cast<double>(std::max(guildCount, 0)) / NUM_GUILDS_PER_PAGE));
    // Pulls the page back when the board has shrunk: 13 guilds make 3 pages, the last being page
    // 2; at 12 guilds there are 2 pages and page 2 becomes 1.
    currentPage = std::min(currentPage, numPages - 1);
    // Pages count from 0 but print from 1, so the first of 3 reads 1/3 and an empty board reads
    // 0/0.
    pageText.SetText(Format("{0}/{1}", std::max(currentPage + 1, 0), numPages));
    objEmpty.SetActive(_guildList.empty());
    table.ReloadData();
}

void GuildListUI::NextPage()
{
    if (currentPage >= numPages - 1)
        return;
    FetchPage(currentPage + 1);
}

void GuildListUI::PrevPage()
{
    if (currentPage < 1)
        return;
    FetchPage(currentPage - 1);
}

void GuildListUI::FetchPage(int page)
{
    // The page moves with a page that came only: after a failure the next press asks for the same one.
    GameFlow::Instance().NET_FetchGuildList(page, NUM_GUILDS_PER_PAGE,
                                            Owned([this, page](const FetchListGuildResponse& reply) {
                                                if (!reply.Success())
                                                    return;
                                                // RefreshList clamps and prints currentPage, so the
                                                // new page has to be set before the call.
                                                currentPage = page;
                                                RefreshList(reply.ListGuild, reply.BoardSize);
                                            }));
}

void GuildListUI::FillRow(int row)
{
    GuildRow& cell = table.Dequeue<GuildRow>(viewOnly ? viewRows : joinRows);
    const GuildModel& guild = *_guildList.at(static_cast<size_t>(row));
    const bool requestSent = !viewOnly && GameFlow::Instance().Client().CommunicationData().IsSentRequest(guild.Id());
    cell.Show(row, guild, requestSent);
    // The handler keeps the cell, not this row number; JoinGuild reads the cell's index at the
    // time of the press.
    if (cell.BtnJoin)
        cell.BtnJoin->OnClick().Set(Owned([this, &cell] { JoinGuild(cell); }));
}

void GuildListUI::JoinGuild(const GuildRow& cell)
{
    // The list may have been replaced or cleared since the cell was filled, so its index is
    // checked against the list of now.
    if (cell.Index < 0 || cell.Index >= static_cast<int>(_guildList.size()))
        return;
    const int guildId = _guildList[static_cast<size_t>(cell.Index)]->Id();
    const Callback<bool> redraw = Owned([this](bool success) {
        if (success)
            table.RefreshVisibleRows();
    });
    GameFlow& flow = GameFlow::Instance();
    // One button does both: a guild already asked gets the request withdrawn, any other gets a new
    // one.
    if (flow.Client().CommunicationData().IsSentRequest(guildId))
        flow.NET_CancelRequestGuild(guildId, redraw);
    else
        flow.NET_JoinGuild(guildId, redraw);
}

void GuildListUI::CreateNew()
{
    // None of these callbacks captures the board, so founding a guild does not need it to be there
    // still.
    OpenDialog<CreateGuildUI>("UI/CreateGuildUI", GameUI::Instance().Owned([](CreateGuildUI& dialog) {
        dialog.Show(dialog.Owned([&dialog](const std::string& name, int guildType) {
            GameFlow::Instance().NET_CreateGuild(name, guildType, dialog.Owned([&dialog](bool success) {
                // After a failure the dialog stays open with the name and banner as they were,
                // ready for another try.
                if (!success)
                    return;
                dialog.Release();
                ShowGuildUI();
            }));
        }));
    }));
}

void GuildListUI::Clean()
{
    _guildList.clear();
    numPages = 0;
    currentPage = 0;
    table.ReloadData();
}

} // namespace velmor
