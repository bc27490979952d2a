/*
 * Lists the guild's members and carries the panel with which the president changes a role or
 * removes a member. Show takes the guild from the session, Refresh rebuilds and sorts listMembers,
 * and FillRow binds the buttons of each row. Editing hangs on actionUserId: EditMemberFunc sets it
 * and places the panel, and a panel button calls SetMemberFunc, which goes to SetFunc directly or
 * by way of a question. An empty actionUserId means that nobody is being edited.
 */
#include "features/guild/members/GuildMemberListUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/text/TextData.h"
#include "engine/scene/Scene.h"
#include "features/guild/GuildText.h"
#include "features/guild/members/GuildMemberRow.h"
#include "features/social/chat/OpenChat.h"
#include "features/social/mail/OpenMail.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/guild/GuildState.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/widgets/FollowRows.h"
#include "ui_common/widgets/PlaceBesideRow.h"

#include <algorithm>

namespace velmor {
namespace {

/// The highest reach of the panel above its row, in layout units.
constexpr float PanelReach = 360;

using TextData::getClientText;

} // namespace

VELMOR_CONTROLLER(GuildMemberListUI);

void GuildMemberListUI::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listMembers.size()); },
                            .fillRow = [this](int row) { FillRow(row); }});
    // The four panel buttons share one handler and differ only in the number they pass;
    // SetMemberFunc takes 0 as removal.
    for (const auto& [button, funcId] : {std::pair{&buttonRemove, 0},
                                         {&buttonMember, static_cast<int>(GuildModel::FuncMember)},
                                         {&buttonVice, static_cast<int>(GuildModel::FuncVicePresident)},
                                         {&buttonHandOver, static_cast<int>(GuildModel::FuncPresident)}})
        button->OnClick().Add(Owned([this, funcId = funcId] { SetMemberFunc(funcId); }));
}

void GuildMemberListUI::Show()
{
    guildData = PlayerSession::Current().Guild().GuildData;
    // The panel and its member may be left over from the last opening, so both are cleared before
    // the list is drawn.
    objActionsRoot.SetActive(false);
    actionUserId.clear();
    Refresh(false);
}

void GuildMemberListUI::OnUIRefresh()
{
    if (guildData && guildVersion.Changed(guildData->Version()))
        Refresh(true);
}

void GuildMemberListUI::Refresh(bool visible)
{
    if (!guildData)
        return;
    const GuildModel& guild = *guildData;
    // Marks the guild's version as drawn, so OnUIRefresh stays quiet until the next change.
    guildVersion.Changed(guild.Version());
    memberCount.SetText(Format("{0}/{1}",
                               UIHelper::Colored(UIHelper::GuildFigure(guild.NumOfMembers()), TextColor::Count),
                               UIHelper::GuildFigure(guild.MaxMembers())));
    // Needed before the rows are drawn: FillRow passes it to each of them, and the check on the
    // open panel below reads it.
    myFunc = guild.GetFuncOfMember(GameFlow::Instance().Client().IndexModel().UserId());

    listMembers.clear();
    int online = 0;
    for (const auto& [id, member] : guild.Members()) {
        listMembers.push_back(member);
        online += member->IsOnline() ? 1 : 0;
    }
    // Higher function numbers come first, and glory orders members of the same function: 900 goes
    // before 400. The sort is stable, so members equal in both keep the order in which the guild
    // lists them.
    std::ranges::stable_sort(listMembers, [&guild](const Ref<GuildMember>& a, const Ref<GuildMember>& b) {
        const int funcA = guild.GetFuncOfMember(a->UserId()), funcB = guild.GetFuncOfMember(b->UserId());
        return funcA != funcB ? funcA > funcB : a->Glory() > b->Glory();
    });
    onlineCount.SetText(UIHelper::Colored(Format("{0}", online), TextColor::Count));

    // The panel closes when its member has left, or is no longer one whose role the player may change.
    if (!actionUserId.empty() && (myFunc != GuildModel::FuncPresident || !guild.GetMember(actionUserId)))
        HideEditFunc();
    // Runs after the panel check, so a panel whose member is gone is closed before the rows move.
    // Show asks for a plain reload; updates of the open window go through FollowRows.
    if (visible)
        FollowRows(table, static_cast<int>(listMembers.size()));
    else
        table.ReloadData();
}

void GuildMemberListUI::FillRow(int row)
{
    GuildMemberRow& cell = table.Dequeue<GuildMemberRow>();
    const GuildMember& member = *listMembers.at(static_cast<size_t>(row));
    const std::string& me = GameFlow::Instance().Client().IndexModel().UserId();
    // The last argument is false on the player's own row, so the row can tell it from the others.
    cell.Show(row, member, guildData->GetFuncOfMember(member.UserId()), myFunc, member.UserId() != me);
    // The handlers read the cell's UserId at the press. They keep no row number, which a new sort
    // would make wrong.
    cell.ObjEditFunc.OnClick().Set(Owned([this, &cell] { EditMemberFunc(cell); }));
    cell.BtnChat.OnClick().Set(Owned([this, &cell] { ChatPrivate(cell); }));
    cell.BtnMail.OnClick().Set(Owned([this, &cell] { SendMessage(cell); }));
}

void GuildMemberListUI::SendMessage(const GuildMemberRow& cell)
{
    OpenMailComposer(cell.UserId);
}

void GuildMemberListUI::ChatPrivate(const GuildMemberRow& cell)
{
    // Looked up again at the press, because the member may have left since the row was drawn; the
    // press then does nothing.
    const Ref<GuildMember> member = guildData ? guildData->GetMember(cell.UserId) : nullptr;
    if (member)
        ShowPrivateChat(member->UserId(), member->UserName());
}

void GuildMemberListUI::EditMemberFunc(const GuildMemberRow& cell)
{
    actionUserId = cell.UserId;
    const Ref<GuildMember> member = guildData ? guildData->GetMember(cell.UserId) : nullptr;
    // A member no longer in the guild gets the unknown mark in place of a name. The next Refresh
    // closes such a panel.
    actionMemberName.SetText(member ? UIHelper::FixStringName(member->UserName()) : std::string(UIHelper::UnknownMark));
    PlaceBesideRow(cell.GetNode(), objActionsRoot, objActions, PanelReach);
}

void GuildMemberListUI::HideEditFunc()
{
    // With the id empty, SetMemberFunc returns at once, so a late press on the panel changes
    // nobody.
    actionUserId.clear();
    objActionsRoot.SetActive(false);
}

void GuildMemberListUI::SetMemberFunc(int funcId)
{
    if (actionUserId.empty() || !guildData)
        return;
    // A copy, because actionUserId may be cleared or moved to another member while the question is
    // open.
    const std::string userId = actionUserId;
    // Removing a member and handing over the presidency are confirmed first; the other two roles
    // are set at once.
    if (funcId == 0)
        return AskThenSet(Text::GuildRemoveMember, Text::GuildRemoveQuestion, userId, funcId);
    if (funcId == GuildModel::FuncPresident)
        return AskThenSet(Text::GuildHandOver, Text::GuildHandOverQuestion, userId, funcId);
    SetFunc(userId, funcId);
}

void GuildMemberListUI::AskThenSet(Text title, Text question, const std::string& userId, int funcId)
{
    // SetMemberFunc has already made sure of guildData, so a new caller must do the same. The
    // member may still be missing, and the question is then asked without a name.
    const Ref<GuildMember> member = guildData->GetMember(userId);
    const std::string name = UIHelper::FixStringName(member ? member->UserName() : "");
    GameUI::Instance().ShowMessageAction(getClientText(title), getClientText(question, name),
                                         Owned([title](MessageActionUI& dialog) {
                                             dialog.SetNameActions({getClientText(title)});
                                             dialog.SetNameCancel(getClientText(Text::NotNow));
                                         }),
                                         Owned([this, userId, funcId](MessageActionUI& dialog, int) {
                                             // The question closes before the request goes out,
                                             // whatever the reply will be. The unused number is
                                             // the chosen action, and there is only one.
                                             dialog.Cancel();
                                             SetFunc(userId, funcId);
                                         }));
}

void GuildMemberListUI::SetFunc(const std::string& userId, int funcId)
{
    GameFlow::Instance().NET_GuildSetFuncMember(userId, funcId, Owned([this, userId](bool success) {
                                                    // The panel may have moved on while the reply was
                                                    // under way: if A was changed and B's panel is open
                                                    // by now, the reply for A leaves it open. A failure
                                                    // keeps the panel for another try.
                                                    if (success && actionUserId == userId)
                                                        HideEditFunc();
                                                }));
}

} // namespace velmor
