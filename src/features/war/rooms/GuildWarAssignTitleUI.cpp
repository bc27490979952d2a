/*
 * Lists the guild's members and lets the president or a vice president set a war title through one
 * shared menu. Refresh copies the members out of the guild model and sorts them, and OnUIRefresh
 * repeats this whenever the model's version moves. EditMemberTitle stores the chosen member in
 * actionUserId and places the menu; SetMemberTitle sends the title for that member, and the menu
 * closes when the request succeeds.
 */
#include "features/war/rooms/GuildWarAssignTitleUI.h"

#include "app/GameFlow.h"
#include "data/tables/war/LMCTitleInfo.h"
#include "features/war/rooms/GuildWarTitleRow.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/guild/GuildState.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/widgets/FollowRows.h"
#include "ui_common/widgets/PlaceBesideRow.h"

#include <algorithm>

namespace velmor {
namespace {

/// The highest reach of the menu above its row, in layout units.
constexpr float MenuReach = 360;
constexpr int FirstTitle = 1;

} // namespace

/// How titles work in a war.
class GuildWarTitleHelpUI final : public DialogController {};

VELMOR_CONTROLLER(GuildWarAssignTitleUI);
VELMOR_CONTROLLER(GuildWarTitleHelpUI);

void GuildWarAssignTitleUI::OnCreate()
{
    m_tableView.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listMembers.size()); },
                                  .fillRow = [this](int row) { FillRow(row); }});
    // The menu's buttons are the titles in order, the last of them none.
    for (int index = 0; index < titleButtons.Count(); ++index) {
        // Button 0 stands for title 1 and button 7 for 8, which means none. A title missing from
        // the table leaves the button's own caption in place, but the button still sends its
        // number.
        const int titleId = FirstTitle + index;
        if (const LMCTitleInfo* title = LMCTitleInfo::Find(titleId))
            titleButtons[index].SetCaption(title->Name);
        titleButtons[index].OnClick().Add(Owned([this, titleId] { SetMemberTitle(titleId); }));
    }
}

void GuildWarAssignTitleUI::Show()
{
    guildData = PlayerSession::Current().Guild().GuildData;
    // The window may be shown again with a member still stored from last time, so the menu is
    // closed before the list is built.
    HideEditTitle();
    Refresh(false);
}

void GuildWarAssignTitleUI::OnUIRefresh()
{
    if (guildData && guildData->Version() != guildVersion)
        Refresh(true);
}

void GuildWarAssignTitleUI::Refresh(bool visibleOnly)
{
    if (!guildData)
        return;
    const GuildModel& guild = *guildData;
    // Stored with each rebuild; otherwise OnUIRefresh would see a difference every time and sort
    // the list again without end.
    guildVersion = guild.Version();
    myFunc = guild.GetFuncOfMember(GameFlow::Instance().Client().IndexModel().UserId());
    listMembers.clear();
    for (const auto& [id, member] : guild.Members())
        listMembers.push_back(member);
    std::ranges::stable_sort(listMembers, [&guild](const Ref<GuildMember>& a, const Ref<GuildMember>& b) {
        const int funcA = guild.GetFuncOfMember(a->UserId()), funcB = guild.GetFuncOfMember(b->UserId());
        // The larger function number comes first, and within one function the greater power.
        // Members equal in both keep the order in which the guild model holds them.
        return funcA != funcB ? funcA > funcB : a->Power() > b->Power();
    });
    // The menu closes once its member has left.
    if (!actionUserId.empty() && !guild.GetMember(actionUserId))
        HideEditTitle();
    // A push only follows the rows on show, while a fresh opening reloads the whole table.
    if (visibleOnly)
        FollowRows(m_tableView, static_cast<int>(listMembers.size()));
    else
        m_tableView.ReloadData();
}

void GuildWarAssignTitleUI::FillRow(int row)
{
    GuildWarTitleRow& cell = m_tableView.Dequeue<GuildWarTitleRow>();
    const GuildMember& member = *listMembers.at(static_cast<size_t>(row));
    cell.Show(row, member, guildData->GetFuncOfMember(member.UserId()), guildData->GetTileOfMember(member.UserId()),
              myFunc);
    // Cells are reused for other rows, so the handler is set rather than added, and it takes the
    // user id from the cell at the time of the click.
    cell.ButtonEdit.OnClick().Set(Owned([this, &cell] { EditMemberTitle(cell); }));
}

void GuildWarAssignTitleUI::EditMemberTitle(const GuildWarTitleRow& row)
{
    // Checked on the click, against the player's function as of the last Refresh.
    if (myFunc != GuildModel::FuncVicePresident && myFunc != GuildModel::FuncPresident)
        return;
    actionUserId = row.UserId;
    PlaceBesideRow(row.GetNode(), objActionsRoot, objActions, MenuReach);
}

void GuildWarAssignTitleUI::HideEditTitle()
{
    actionUserId.clear();
    objActionsRoot.SetActive(false);
}

void GuildWarAssignTitleUI::SetMemberTitle(int titleId)
{
    if (actionUserId.empty())
        return;
    // A copy, because actionUserId may be cleared or name another member by the time the reply
    // comes.
    const std::string userId = actionUserId;
    // If the officer titles one member and opens the menu on a second before the reply, the ids
    // differ and the second member's menu stays open.
    GameFlow::Instance().NET_SetupGuildWarTitle(userId, titleId, Owned([this, userId](bool success) {
                                                    if (success && actionUserId == userId)
                                                        HideEditTitle();
                                                }));
}

void GuildWarAssignTitleUI::ShowHelp()
{
    OpenDialog<GuildWarTitleHelpUI>("UI/GuildWarTitleHelpUI");
}

} // namespace velmor
