#pragma once

#include "base/Ref.h"
#include "data/text/Text.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class GuildMember;
class GuildMemberRow;
class GuildModel;

/// The members of the player's guild, leaders first, and the president's panel that changes a member's role.
class GuildMemberListUI final : public DialogController {
public:
    void Show();
    void Refresh(bool visible);
    void OnUIRefresh() override;

    void EditMemberFunc(const GuildMemberRow& cell);
    /// 0 removes the member, 3 hands the presidency over.
    void SetMemberFunc(int funcId);
    void HideEditFunc();
    /// The private chat with the row's member; a blocked player is refused there.
    void ChatPrivate(const GuildMemberRow& cell);
    /// A mail to the row's member, who is its fixed receiver.
    void SendMessage(const GuildMemberRow& cell);

    /// The member whose panel is open; empty while it is closed.
    const std::string& EditedMember() const { return actionUserId; }

private:
    void OnCreate() override;
    void FillRow(int row);
    void AskThenSet(Text title, Text question, const std::string& userId, int funcId);
    void SetFunc(const std::string& userId, int funcId);

    Label memberCount{this, "memberCount"};
    Label onlineCount{this, "onlineCount"};
    TableView table{this, "table"};
    Node objActionsRoot{this, "objActionsRoot"};
    Node objActions{this, "objActions"};
    Label actionMemberName{this, "actionMemberName"};
    Button buttonVice{this, "buttonVice"};
    Button buttonMember{this, "buttonMember"};
    Button buttonHandOver{this, "buttonHandOver"};
    Button buttonRemove{this, "buttonRemove"};
    Button buttonHideActions{this, "buttonHideActions", &GuildMemberListUI::HideEditFunc};

    Ref<GuildModel> guildData;
    ChangeWatch guildVersion;
    std::vector<Ref<GuildMember>> listMembers;
    int myFunc = 0;
    /// Kept by user id: the list sorts itself again at every change of the guild.
    std::string actionUserId;
};

} // namespace velmor
