#pragma once

#include "engine/Widgets.h"
#include "features/social/chat/ChatChannelRow.h"
#include "features/social/chat/ChatTabContent.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/chat/ChatLineContent.h"
#include "ui_common/dialogs/DialogController.h"

#include <string>
#include <vector>

namespace velmor {

class IndexModel;

/// Whether the chat server is there to take a message.
bool IsChatConnected();

/// The chat window: the channels, the chosen one's lines, the line to write in, and a panel for a tapped sender.
class ChatUI final : public DialogController {
public:
    /// What the channel list holds, in its order.
    enum class RowKind { World, Guild, Private, AddPrivate, FindTeacher, FindStudent, FindGuild, InviteMember };
    struct ChannelRow {
        RowKind Kind;
        /// The partner of a private channel.
        std::string PartnerId;

        bool operator==(const ChannelRow&) const = default;
    };

    ChatUI();

    void Show() { Select({RowKind::World, {}}); }
    void ShowGuild() { Select({RowKind::Guild, {}}); }
    /// Selects the private channel with that player, which the caller has made.
    void ShowPrivateChat(const std::string& partnerId) { Select({RowKind::Private, partnerId}); }

    void OnUIRefresh() override;
    void OnUIActive() override;
    void OnUIDeactive() override;

    void SubmitChat();
    void AddPrivateChat();
    void FindTeacher();
    void FindStudent();
    void FindGuild();
    void InviteGuildMember();
    void ShowBlacklist();
    /// `href` is the link id of a sender's name: "user id|name".
    void ClickHREF(const std::string& href);
    void OpponentPrivateChat();
    void OpponentInfo();
    void OpponentBlacklist();
    void OpponentAddFriend();
    void OpponentAddTeacher();
    void HideOpponentInfo();

    const std::vector<ChannelRow>& Rows() const { return rows; }
    const ChannelRow& Selected() const { return selected; }

private:
    void OnCreate() override;
    void Select(ChannelRow channel);
    void SelectChatChannel(ChannelRow channel);
    void RefreshChannels();
    void BuildRows();
    void FillRow(int row);
    void RefreshChat();
    void RefreshCommunication();
    void RemovePrivateChat(const std::string& partnerId);
    void SendCall(UIHelper::ChatCallColor color, const std::string& text);
    void ShowOpponent(const IndexModel& opponent);
    bool IsNew(const ChannelRow& channel) const;
    Child<ChatTabContent>& TabOf(RowKind kind);

    TableView tableChannels{this, "tableChannels"};
    Template<ChatCommonChannelRow> rowCommon{this, "rowCommon"};
    Template<ChatPrivateRow> rowPrivate{this, "rowPrivate"};
    Template<ChatActionRow> rowAddPrivate{this, "rowAddPrivate"};
    Template<ChatActionRow> rowFindTeacher{this, "rowFindTeacher"};
    Template<ChatActionRow> rowFindStudent{this, "rowFindStudent"};
    Template<ChatActionRow> rowFindGuild{this, "rowFindGuild"};
    Template<ChatActionRow> rowInviteMember{this, "rowInviteMember"};
    Child<ChatTabContent> tabWorld;
    Child<ChatTabContent> tabGuild;
    Child<ChatTabContent> tabPrivate;
    Input inputChat{this, "inputChat"};
    Button buttonSend{this, "buttonSend", &ChatUI::SubmitChat};
    Label textBlacklistCount{this, "textBlacklistCount"};
    Button buttonBlacklist{this, "buttonBlacklist", &ChatUI::ShowBlacklist};

    Node panelOpponent{this, "panelOpponent"};
    Label opponentName{this, "opponentName"};
    Button buttonHideOpponent{this, "buttonHideOpponent", &ChatUI::HideOpponentInfo};
    Button buttonCloseOpponent{this, "buttonCloseOpponent", &ChatUI::HideOpponentInfo};
    Button buttonOpponentChat{this, "buttonOpponentChat", &ChatUI::OpponentPrivateChat};
    Button buttonOpponentInfo{this, "buttonOpponentInfo", &ChatUI::OpponentInfo};
    Button buttonOpponentFriend{this, "buttonOpponentFriend", &ChatUI::OpponentAddFriend};
    Button buttonOpponentTeacher{this, "buttonOpponentTeacher", &ChatUI::OpponentAddTeacher};
    Button buttonOpponentBlock{this, "buttonOpponentBlock", &ChatUI::OpponentBlacklist};

    std::vector<ChannelRow> rows;
    ChannelRow selected{RowKind::World, {}};
    Weak<ChatTabContent> activeGroup;
    std::string hrefUserId;
    std::string hrefUserName;
    ChangeWatch channelVersion;
    ChangeWatch chatRevision;
    ChangeWatch communicationVersion;
};

} // namespace velmor
