/*
 * Keeps the world, guild and private histories and records which versions the player has seen.
 * Live messages pass through Append, which drops repeats and limits the length, while fetched
 * histories pass through AppendHistory, which merges and sorts them. Both end in NoteLastRecord,
 * where the channel's version, the newest message and the revision are brought up to date
 * together. SetupChat empties the channels before a login, and the receivers fill them again.
 */
#include "state/requests/chat/ChatService.h"

#include "base/Strings.h"
#include "data/VelmorSettings.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/net/NetUDPClient.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/ChatRecord.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/Connection.h"
#include "state/requests/chat/ChatResponses.h"

#include <algorithm>

namespace velmor {

namespace {

constexpr const char* SeenGuildVersionKey = "SeenGuildChatVersion";
constexpr float LoggedInSendTimeout = 30;

} // namespace

int64_t ChatService::SeenGuildChatVersion() const
{
    // Zero doubles as "not loaded yet". If the preferences hold no readable number the value stays
    // zero, and the next call looks there again.
    if (seenGuildVersion == 0)
        seenGuildVersion = ParseLong(player.LocalPreferences().GetString(SeenGuildVersionKey)).value_or(0);
    return seenGuildVersion;
}

void ChatService::SaveGuildChatVersion()
{
    // Going through the getter matters: when nothing was read in this run, it fetches the stored
    // version first, so saving writes that back instead of a zero.
    player.LocalPreferences().SetString(SeenGuildVersionKey, std::to_string(SeenGuildChatVersion()));
    player.LocalPreferences().Save();
}

void ChatService::ClearGuildChat()
{
    guild = {};
    // The history has changed although no record came in, and screens notice that by the revision
    // alone.
    ++revision;
}

void ChatService::ReadPrivateChat(const std::string& channelId)
{
    // The channel must be open. Afterwards the seen version equals the channel's own, which is
    // what marks it as read.
    seenPrivateVersions.Set(channelId, privateChat.At(channelId)->Version);
}

void ChatService::AddPrivateChatChannel(const std::string& userId, const std::string& userName)
{
    if (privateChat.Contains(userId))
        return;
    // The inner empty braces initialise the ChatChannel base, so a new channel starts without
    // records and at version 0.
    privateChat.Set(userId, MakeRef<PrivateChatChannel>(PrivateChatChannel{{}, userId, userName, Time::FrameCount()}));
    ++channelVersion;
}

void ChatService::RemovePrivateChatChannel(const std::string& userId)
{
    privateChat.Remove(userId);
    ++channelVersion;
}

void ChatService::SetupChat()
{
    world = {};
    guild = {};
    // An open chat window may still hold a channel.
    for (const auto& [userId, channel] : privateChat)
        channel->ChatRecords.clear();
    privateChat.Clear();
    seenPrivateVersions.Clear();
    latestChat = nullptr;
    chatVersion = 0;
    channelVersion = 0;
    // Unlike the versions above, the revision is raised and not reset: going back to an earlier
    // number could look like no change to a screen that remembers it.
    ++revision;
}

void ChatService::ReceiveWorldChatHistory(const FetchWChatHistoryResponse& response)
{
    // CHAT_Login calls this for a successful login only, so the time-out changes once the server
    // has accepted the player.
    player.Network().NetChatClient().SetSendTimeout(LoggedInSendTimeout);
    AppendHistory(world, response);
}

void ChatService::ReceiveGuildChatHistory(const FetchWChatHistoryResponse& response)
{
    AppendHistory(guild, response);
}

void ChatService::ReceiveWorldChat(const WorldChatResponse& response)
{
    // Success is tested first, so the record of a failed reply is not dereferenced.
    if (response.Success() && !IsBlacklisted(*response.ChatRecord))
        Append(world, response.ChatRecord);
}

void ChatService::ReceiveGuildChat(const GuildChatResponse& response)
{
    if (response.Success() && !IsBlacklisted(*response.ChatRecord))
        Append(guild, response.ChatRecord);
}

void ChatService::ReceivePrivateChat(const std::string& privateId, const std::string& privateName,
                                     const PrivateChatResponse& response)
{
    if (!response.Success())
        return;
    const Ref<ChatRecord>& record = response.ChatRecord;
    const std::string& channelId = privateId.empty() ? record->UserId() : privateId;
    // A push from nobody, or from the player, would open a channel that no message can go to.
    if (channelId.empty() || channelId == player.Client().IndexModel().UserId())
        return;
    // An open channel keeps its name and records, and a missing one is created, so the lookup
    // below finds a channel either way.
    AddPrivateChatChannel(channelId, privateName.empty() ? record->UserName() : privateName);
    Append(*privateChat.At(channelId), record);
}

void ChatService::ReceiveSystemNotification(const SystemNotifyResponse& response)
{
    if (response.Success())
        topBar.PushNotification(response.Message, response.Color, response.Count);
}

bool ChatService::IsBlacklisted(const ChatRecord& record) const
{
    return player.Client().CommunicationData().Contains(record.UserId());
}

bool ChatService::Holds(const ChatChannel& channel, const ChatRecord& record)
{
    // A datagram that arrives twice carries the same line twice.
    return std::ranges::any_of(channel.ChatRecords, [&](const Ref<ChatRecord>& held) {
        return held->CreateAt() == record.CreateAt() && held->UserId() == record.UserId() &&
               held->ChatContent() == record.ChatContent();
    });
}

void ChatService::Append(ChatChannel& channel, const Ref<ChatRecord>& record)
{
    // Leaving here keeps the version and the revision untouched, so a repeat does not make a
    // channel unread again.
    if (Holds(channel, *record))
        return;
    auto& records = channel.ChatRecords;
    // At the limit the oldest record makes room: with a limit of 50, the 51st message pushes out
    // the first. The test for an empty list keeps the erase valid even for a limit of zero.
    if (!records.empty() && std::ssize(records) >= VelmorSettings::ChatHistoryCount())
        records.erase(records.begin());
    records.push_back(record);
    NoteLastRecord(channel);
}

void ChatService::AppendHistory(ChatChannel& channel, const FetchWChatHistoryResponse& response)
{
    if (!response.Success())
        return;
    for (const Ref<ChatRecord>& record : response.ChatRecords) {
        // Records are added one at a time, so this also catches a line repeated within the same
        // response, besides those that arrived live before the history.
        if (!IsBlacklisted(*record) && !Holds(channel, *record))
            channel.ChatRecords.push_back(record);
    }
    // NoteLastRecord takes the last element, which an empty channel does not have.
    if (channel.ChatRecords.empty())
        return;
    // Live messages may have come in before the older ones fetched here. Held times 100 and 103
    // merged with 101 and 103 become 100, 101, 103, 103, and the stable sort leaves the held 103
    // ahead of the fetched one.
    std::ranges::stable_sort(channel.ChatRecords, {}, [](const Ref<ChatRecord>& record) { return record->CreateAt(); });
    NoteLastRecord(channel);
}

// Needs at least one record, with the newest at the end.
void ChatService::NoteLastRecord(ChatChannel& channel)
{
    const Ref<ChatRecord>& last = channel.ChatRecords.back();
    channel.Version = chatVersion = last->CreateAt();
    // Within one second the later arrival is the newer message.
    if (!latestChat || latestChat->CreateAt() <= last->CreateAt())
        latestChat = last;
    ++revision;
}

} // namespace velmor
