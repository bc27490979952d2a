#include "features/social/chat/ChatUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "data/VelmorSettings.h"
#include "data/lookups/Glory.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Clock.h"
#include "engine/widgets/RichText.h"
#include "features/battle/attack/OpenOpponentInfo.h"
#include "features/social/blacklist/BlacklistUI.h"
#include "features/social/chat/AddNewChatPrivateUI.h"
#include "framework/net/NetUDPClient.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/ChatRecord.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/Connection.h"
#include "state/requests/chat/ChatSenders.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/social/SocialResponses.h"
#include "state/rules/social/Mentoring.h"
#include "state/rules/social/TextFilters.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {
namespace {

using TextData::getClientText;

constexpr int MaxStudents = 30;
constexpr const char* WorldChannelId = "World";
constexpr const char* GuildChannelId = "Guild";

ChatService& Chat()
{
    return PlayerSession::Current().Chat();
}

const ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

const CommunicationModel& Relations()
{
    return Client().CommunicationData();
}

int64_t DeviceNow()
{
    return Services::Current().Clock().UtcSeconds();
}

void ShowNotice(Text text)
{
    GameUI::Instance().ShowMessage(getClientText(Text::Notice), getClientText(text));
}

void ShowWait(int64_t seconds)
{
    GameUI::Instance().ShowMessage(getClientText(Text::Notice), getClientText(Text::ChatWait, seconds));
}

/// A blocked player's lines stay in the history, but not on screen.
const std::vector<Ref<ChatRecord>>& Unblocked(const std::vector<Ref<ChatRecord>>& history,
                                              std::vector<Ref<ChatRecord>>& kept)
{
    const CommunicationModel& relations = Relations();
    if (relations.BlockedCount() == 0)
        return history;
    kept.clear();
    std::ranges::copy_if(history, std::back_inserter(kept),
                         [&relations](const Ref<ChatRecord>& record) { return !relations.Contains(record->UserId()); });
    return kept;
}

/// A reply that describes somebody else, or nobody, is no answer.
bool Describes(const FetchOppInfoResponse& reply, const std::string& userId)
{
    return reply.Success() && reply.Opponent && reply.Opponent->UserId() == userId;
}

const PrivateChatChannel* FindChannel(const std::string& partnerId)
{
    const Ref<PrivateChatChannel>* found = Chat().PrivateChat().Find(partnerId);
    return found ? found->Get() : nullptr;
}

} // namespace

bool IsChatConnected()
{
    const PlayerSession& session = PlayerSession::Current();
    return session.HasNetwork() && session.Network().NetChatClient().Connected();
}

VELMOR_CONTROLLER(ChatUI);

ChatUI::ChatUI() : tabWorld(this, "tabWorld"), tabGuild(this, "tabGuild"), tabPrivate(this, "tabPrivate") {}

void ChatUI::OnCreate()
{
    for (Child<ChatTabContent>* tab : {&tabWorld, &tabGuild, &tabPrivate})
        (*tab)->SetLinkHandler(Owned([this](const std::string& href) { ClickHREF(href); }));
    inputChat.OnSubmit().Add(Owned([this](const std::string&) { SubmitChat(); }));
    panelOpponent.SetActive(false);
}

void ChatUI::OnUIActive()
{
    tableChannels.SetActive(true);
    if (activeGroup)
        activeGroup->Switch(true);
}

void ChatUI::OnUIDeactive()
{
    if (activeGroup)
        activeGroup->Switch(false);
}

void ChatUI::Select(ChannelRow channel)
{
    selected = std::move(channel);
    tableChannels.SetSource(*this, {.rowCount = [this] { return static_cast<int>(rows.size()); },
                                    .fillRow = [this](int row) { FillRow(row); }});
    RefreshChannels();
    RefreshCommunication();
}

void ChatUI::OnUIRefresh()
{
    const ChatService& chat = Chat();
    if (channelVersion.Changed(chat.ChatChannelVersion())) {
        RefreshChannels();
    } else if (chatRevision.Changed(chat.ChatRevision())) {
        RefreshChat();
        tableChannels.RefreshVisibleRows();
    }
    if (communicationVersion.Changed(Relations().Version()))
        RefreshCommunication();
}

void ChatUI::RefreshChannels()
{
    channelVersion.Changed(Chat().ChatChannelVersion());
    BuildRows();
    // A channel that has gone leaves the player in the world.
    if (selected.Kind == RowKind::Private && !FindChannel(selected.PartnerId))
        selected = {RowKind::World, {}};
    tableChannels.ReloadData();
    SelectChatChannel(selected);
}

void ChatUI::BuildRows()
{
    rows = {{RowKind::World, {}}, {RowKind::Guild, {}}};
    std::vector<const PrivateChatChannel*> channels;
    for (const auto& [id, channel] : Chat().PrivateChat())
        channels.push_back(channel.Get());
    std::ranges::stable_sort(channels, std::greater{}, &PrivateChatChannel::CreateAt);
    for (const PrivateChatChannel* channel : channels)
        rows.push_back({RowKind::Private, channel->ChannelId});
    rows.push_back({RowKind::AddPrivate, {}});

    const CommunicationModel& relations = Relations();
    const int level = Client().GameModel().Level();
    const bool isTeacher = DataHelper::IsTeacher(level);
    if (!isTeacher && relations.Teacher().Id() == 0)
        rows.push_back({RowKind::FindTeacher, {}});
    if (isTeacher && relations.Students().Count() < MaxStudents)
        rows.push_back({RowKind::FindStudent, {}});
    if (relations.GuildId() == 0)
        rows.push_back({RowKind::FindGuild, {}});
    const IndexModel& index = Client().IndexModel();
    const bool leads =
        index.GuildFunc() == GuildModel::FuncVicePresident || index.GuildFunc() == GuildModel::FuncPresident;
    if (relations.GuildId() >= 1 && index.GuildId() >= 1 && leads)
        rows.push_back({RowKind::InviteMember, {}});
}

bool ChatUI::IsNew(const ChannelRow& channel) const
{
    const ChatService& chat = Chat();
    switch (channel.Kind) {
    case RowKind::World:
        return chat.WorldChatVersion() != chat.SeenWorldChatVersion();
    case RowKind::Guild:
        return chat.GuildChatVersion() != chat.SeenGuildChatVersion();
    case RowKind::Private: {
        const PrivateChatChannel* found = FindChannel(channel.PartnerId);
        return found && found->Version != chat.SeenPrivateChatVersions().ValueOr(channel.PartnerId, 0);
    }
    default:
        return false;
    }
}

void ChatUI::FillRow(int row)
{
    const ChannelRow channel = rows.at(row);
    const bool isSelected = channel == selected;
    const auto select = Owned([this, channel] { SelectChatChannel(channel); });
    const auto tapped = [this](const Template<ChatActionRow>& cell, void (ChatUI::*action)()) {
        tableChannels.Dequeue(cell).Show(Owned([this, action] { (this->*action)(); }));
    };
    switch (channel.Kind) {
    case RowKind::World:
    case RowKind::Guild: {
        const Text name = channel.Kind == RowKind::World ? Text::WorldChannel : Text::GuildChannel;
        tableChannels.Dequeue(rowCommon).Show(getClientText(name), IsNew(channel), isSelected, select);
        return;
    }
    case RowKind::Private: {
        const PrivateChatChannel* found = FindChannel(channel.PartnerId);
        const std::string name = found ? found->ChannelName : std::string();
        const auto remove = Owned([this, partner = channel.PartnerId] { RemovePrivateChat(partner); });
        tableChannels.Dequeue(rowPrivate).Show(name, IsNew(channel), isSelected, select, remove);
        return;
    }
    case RowKind::AddPrivate:
        return tapped(rowAddPrivate, &ChatUI::AddPrivateChat);
    case RowKind::FindTeacher:
        return tapped(rowFindTeacher, &ChatUI::FindTeacher);
    case RowKind::FindStudent:
        return tapped(rowFindStudent, &ChatUI::FindStudent);
    case RowKind::FindGuild:
        return tapped(rowFindGuild, &ChatUI::FindGuild);
    case RowKind::InviteMember:
        return tapped(rowInviteMember, &ChatUI::InviteGuildMember);
    }
}

Child<ChatTabContent>& ChatUI::TabOf(RowKind kind)
{
    return kind == RowKind::World ? tabWorld : kind == RowKind::Guild ? tabGuild : tabPrivate;
}

void ChatUI::SelectChatChannel(ChannelRow channel)
{
    if (channel.Kind != RowKind::World && channel.Kind != RowKind::Guild && channel.Kind != RowKind::Private)
        return;
    selected = std::move(channel);
    Child<ChatTabContent>& shown = TabOf(selected.Kind);
    for (Child<ChatTabContent>* tab : {&tabWorld, &tabGuild, &tabPrivate})
        (*tab)->Switch(tab == &shown);
    activeGroup = shown;
    RefreshChat();
    tableChannels.RefreshVisibleRows();
}

void ChatUI::RefreshChat()
{
    ChatService& chat = Chat();
    chatRevision.Changed(chat.ChatRevision());
    std::vector<Ref<ChatRecord>> kept;
    switch (selected.Kind) {
    case RowKind::World:
        chat.ReadWorldChat();
        return tabWorld->Refresh(WorldChannelId, Unblocked(chat.WorldChatHistory(), kept));
    case RowKind::Guild:
        chat.ReadGuildChat();
        return tabGuild->Refresh(GuildChannelId, Unblocked(chat.GuildChatHistory(), kept));
    default:
        if (const PrivateChatChannel* channel = FindChannel(selected.PartnerId)) {
            chat.ReadPrivateChat(channel->ChannelId);
            tabPrivate->Refresh(channel->ChannelId, channel->ChatRecords);
        }
    }
}

void ChatUI::RefreshCommunication()
{
    communicationVersion.Changed(Relations().Version());
    textBlacklistCount.SetText(Format("{0}/{1}", Relations().BlockedCount(), VelmorSettings::BlacklistCount()));
    // The calls offered follow the player's level, teacher, students and guild.
    const std::vector<ChannelRow> before = rows;
    BuildRows();
    if (rows != before)
        tableChannels.ReloadData();
    // The lines of a player blocked just now leave the screen.
    RefreshChat();
}

void ChatUI::SubmitChat()
{
    const std::string input = inputChat.GetText();
    if (input.empty())
        return;
    if (!IsChatConnected())
        return ShowNotice(Text::ChatNotConnected);
    // Tags go first, so that what they hid is filtered too.
    const std::string text =
        PlayerSession::Current().Filters().GetFilteredInputString(UIHelper::RemoveRichTextFormat(input));
    if (text.empty() || Utf16Length(text) > ChatSenders::MaxChatLength)
        return;

    GameFlow& flow = GameFlow::Instance();
    switch (selected.Kind) {
    case RowKind::Guild:
        flow.CHAT_SendGuild(text, {});
        break;
    case RowKind::Private:
        if (const PrivateChatChannel* channel = FindChannel(selected.PartnerId))
            flow.CHAT_SendPrivate(text, channel->ChannelId, channel->ChannelName, {});
        break;
    default:
        if (const std::optional<int64_t> wait = Chat().Cooldowns().TryWorldMessage(DeviceNow()))
            return ShowWait(*wait);
        flow.CHAT_SendWorld(text, {});
    }
    inputChat.SetTextSilently("");
}

void ChatUI::SendCall(UIHelper::ChatCallColor color, const std::string& text)
{
    if (const std::optional<int64_t> wait = Chat().Cooldowns().TryBroadcast(DeviceNow()))
        return ShowWait(*wait);
    GameFlow::Instance().CHAT_SendWorld(UIHelper::ChatCallMessage(color, text), {});
}

void ChatUI::FindTeacher()
{
    SendCall(UIHelper::ChatCallColor::Green, getClientText(Text::FindTeacherCall));
}

void ChatUI::FindStudent()
{
    SendCall(UIHelper::ChatCallColor::Yellow, getClientText(Text::FindStudentCall));
}

void ChatUI::FindGuild()
{
    SendCall(UIHelper::ChatCallColor::Green, TextData::getExtraText("chat_find_guild"));
}

void ChatUI::InviteGuildMember()
{
    // A backspace stands for a guild whose data has not come yet.
    const Ref<GuildModel>& guild = PlayerSession::Current().Guild().GuildData;
    const std::string name = guild ? Format("《{0}》", UIHelper::RemoveRichTextFormat(guild->Name())) : "\b";
    SendCall(UIHelper::ChatCallColor::Yellow, TextData::getExtraText("chat_invite_member", name));
}

void ChatUI::AddPrivateChat()
{
    const auto fill = [this](AddNewChatPrivateUI& dialog) {
        dialog.Show(dialog.Owned([this, &dialog](const std::string& userId) {
            if (Relations().Contains(userId))
                return GameUI::Instance().ShowMessage(getClientText(Text::ChatBlockedTitle),
                                                      getClientText(Text::ChatBlocked));
            GameFlow::Instance().NET_FetchOpponentInfo(
                userId, dialog.Owned([this, &dialog, userId](const FetchOppInfoResponse& reply) {
                    if (!Describes(reply, userId))
                        return;
                    Chat().AddPrivateChatChannel(userId, reply.Opponent->RoleId());
                    Select({RowKind::Private, userId});
                    dialog.Release();
                }));
        }));
    };
    OpenDialog<AddNewChatPrivateUI>("UI/AddNewChatPrivateUI", Owned(fill));
}

void ChatUI::RemovePrivateChat(const std::string& partnerId)
{
    GameUI& ui = GameUI::Instance();
    const auto named = [](MessageActionUI& question) {
        question.SetNameActions({getClientText(Text::SkillReachedClose)});
    };
    const auto remove = [this, partnerId](MessageActionUI& question, int) {
        Chat().RemovePrivateChatChannel(partnerId);
        selected = {RowKind::World, {}};
        question.Close();
    };
    ui.ShowMessageAction(getClientText(Text::SkillReachedClose), getClientText(Text::RemovePrivateChatQuestion),
                         ui.Owned(named), Owned(remove));
}

void ChatUI::ShowBlacklist()
{
    OpenDialog<BlacklistUI>("UI/BlacklistUI", Owned([](BlacklistUI& dialog) { dialog.Show(); }),
                            Owned([this] { RefreshCommunication(); }));
}

void ChatUI::ClickHREF(const std::string& href)
{
    if (selected.Kind == RowKind::Private)
        return;
    // The name may hold a "|" too.
    const size_t bar = href.find('|');
    std::string userId = href.substr(0, bar);
    if (userId.empty() || userId == Client().IndexModel().UserId())
        return;
    hrefUserName = bar == std::string::npos ? std::string() : href.substr(bar + 1);
    hrefUserId = std::move(userId);
    GameFlow::Instance().NET_FetchOpponentInfo(hrefUserId, Owned([this](const FetchOppInfoResponse& reply) {
                                                   if (Describes(reply, hrefUserId))
                                                       ShowOpponent(*reply.Opponent);
                                               }));
}

void ChatUI::ShowOpponent(const IndexModel& opponent)
{
    const int theirLevel = DataHelper::GloryLevel(opponent.Glory());
    opponentName.SetText(Format("<b>{0}({1})</b>\n({2})",
                                UIHelper::Colored(UIHelper::FixStringName(hrefUserName), TextColor::OtherPlayerName),
                                theirLevel, RichText::Escape(hrefUserId)));
    const CommunicationModel& relations = Relations();
    buttonOpponentFriend.SetActive(!relations.IsFriend(hrefUserId));
    const int myLevel = Client().GameModel().Level();
    const bool sameSide = DataHelper::IsTeacher(myLevel) == DataHelper::IsTeacher(theirLevel);
    const bool offered = !relations.IsStudentOrTeacher(hrefUserId) && !sameSide;
    buttonOpponentTeacher.SetActive(offered);
    if (offered)
        buttonOpponentTeacher.SetCaption(
            getClientText(DataHelper::IsStudent(myLevel) ? Text::AskTeacher : Text::TakeStudent));
    panelOpponent.SetActive(true);
}

void ChatUI::HideOpponentInfo()
{
    panelOpponent.SetActive(false);
}

void ChatUI::OpponentPrivateChat()
{
    Chat().AddPrivateChatChannel(hrefUserId, hrefUserName);
    HideOpponentInfo();
    Select({RowKind::Private, hrefUserId});
}

void ChatUI::OpponentInfo()
{
    GameFlow::Instance().NET_FetchOpponentInfo(hrefUserId, Owned([this](const FetchOppInfoResponse& reply) {
                                                   if (!Describes(reply, hrefUserId))
                                                       return;
                                                   OpenOpponentInfo(reply.Opponent);
                                                   HideOpponentInfo();
                                               }));
}

void ChatUI::OpponentBlacklist()
{
    GameFlow::Instance().NET_UpdateBlacklist(hrefUserId, true, Owned([this](bool success) {
                                                 if (success)
                                                     RefreshCommunication();
                                             }));
    HideOpponentInfo();
}

void ChatUI::OpponentAddFriend()
{
    GameFlow::Instance().NET_FriendRequest(hrefUserId, GuildMember::Friend, Owned([this](bool success) {
                                               if (!success)
                                                   return;
                                               ShowNotice(Text::FriendRequestSent);
                                               HideOpponentInfo();
                                           }));
}

void ChatUI::OpponentAddTeacher()
{
    // A teacher asks the other to be a student, and the other way round.
    const bool isTeacher = DataHelper::IsTeacher(Client().GameModel().Level());
    const int kind = isTeacher ? GuildMember::Student : GuildMember::Teacher;
    GameFlow::Instance().NET_FriendRequest(hrefUserId, kind, Owned([this](bool success) {
                                               if (!success)
                                                   return;
                                               ShowNotice(Text::FriendRequestSent);
                                               HideOpponentInfo();
                                           }));
}

} // namespace velmor
