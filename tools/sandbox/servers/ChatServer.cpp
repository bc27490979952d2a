/*
 * Answers chat requests over one UDP socket and passes players' lines on to one another. Poll
 * drains the socket and hands each command to Serve, which authenticates it, notes the sender's
 * address in peers, and then either logs the player in or lets Say store and relay the line.
 * Outgoing datagrams pass through Send, where the configured faults are applied, and what survives
 * goes through Transmit, which counts it by address.
 */
#include "sandbox/servers/ChatServer.h"

#include "base/Strings.h"
#include "engine/core/Log.h"
#include "framework/net/NetMessage.h"
#include "sandbox/servers/Wire.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/SocialWorld.h"
#include "sandbox/world/StartingKingdom.h"
#include "sandbox/world/World.h"

#include <sys/socket.h>

namespace velmor::sandbox {

namespace {

constexpr int LongestMessage = 128;
/// A history has to fit one datagram.
constexpr size_t HistoryLength = 20;
// Above the 65507 bytes that a UDP datagram over IPv4 can carry, so recvfrom never cuts one short.
constexpr size_t LongestDatagram = 1 << 16;

FBEncode RecordOf(int64_t time, const std::string& userId, const std::string& name, int vipLevel,
                  const std::string& text)
{
    return FBEncode().addLong(0, time).addString(1, userId).addString(2, name).addInt(3, vipLevel).addString(4, text);
}

// sockaddr_in has no ordering, so this pair serves as the map key. Both parts stay in network byte
// order, as they are only compared.
std::pair<in_addr_t, in_port_t> KeyOf(const sockaddr_in& address)
{
    return {address.sin_addr.s_addr, address.sin_port};
}

void Remember(std::vector<FBEncode>& history, const FBEncode& record)
{
    history.push_back(record);
    if (history.size() > HistoryLength)
        history.erase(history.begin());
}

} // namespace

ChatServer::ChatServer(World& shared) : world(shared)
{
    const int64_t now = world.Now();
    worldHistory = {RecordOf(now - 9 * Calendar::Minute, "901", "Osric", 0, "Who holds the river crossing now?"),
                    RecordOf(now - 4 * Calendar::Minute, "902", "Tamsin", 3, "Nobody for long. Bring archers.")};
    guildHistories[SandboxGuildId] = {RecordOf(now - Calendar::Hour, "900", "Maren", 5, "We march at dusk.")};
}

void ChatServer::Start(uint16_t& port)
{
    socket = BindLoopback(SOCK_DGRAM, port, "chat");
}

void ChatServer::Poll()
{
    // A datagram held back for reordering leaves here at the latest, even when no other follows to
    // overtake it.
    ReleaseHeld();
    std::array<uint8_t, LongestDatagram> datagram;
    for (;;) {
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t size =
            recvfrom(socket.Get(), datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        // Ends the loop once nothing is waiting, so the socket must be non-blocking. A size of 0
        // is an empty datagram, not an end, and goes on to the decoder.
        if (size < 0)
            return;
        // Heartbeats and rubbish alike have no command.
        MsgDecode request;
        if (request.decode(std::span(datagram).first(static_cast<size_t>(size))) &&
            request.getInt(NetMessage::PROP_HEADER_CMD) > 0)
            Guarded("sandbox chat server", [&] { Serve(request, from); });
    }
}

void ChatServer::Push(ChatCommand command, const FBEncode& fields)
{
    for (const auto& [userId, address] : peers)
        Send(address, PushFrame(static_cast<int>(command), fields));
}

void ChatServer::PushBytes(const Bytes& datagram)
{
    for (const auto& [userId, address] : peers)
        Send(address, datagram);
}

void ChatServer::Speak(const std::string& userId, const std::string& name, int guildId, const std::string& text)
{
    const FBEncode record = RecordOf(world.Now(), userId, name, 0, text);
    if (guildId > 0) {
        Remember(guildHistories[guildId], record);
        Relay(userId, guildId, ChatCommand::Guild, FBEncode().addObject(0, record));
    } else {
        Remember(worldHistory, record);
        Relay(userId, 0, ChatCommand::World, FBEncode().addLong(0, 0).addObject(1, record));
    }
}

uint64_t ChatServer::DatagramsSentTo(const std::string& userId) const
{
    // Goes from the user to the last address and from there to its count, so a user who turns up
    // at another port is counted by that port's entry.
    const auto peer = peers.find(userId);
    if (peer == peers.end())
        return 0;
    const auto sent = transmitted.find(KeyOf(peer->second));
    return sent == transmitted.end() ? 0 : sent->second;
}

void ChatServer::SetFaults(const LinkFaults& shares)
{
    faults = shares;
    // The same seed and traffic give the same run of faults. What is still held leaves at once,
    // untouched by the new shares.
    chance.seed(shares.Seed);
    ReleaseHeld();
}

void ChatServer::Serve(const MsgDecode& request, const sockaddr_in& from)
{
    try {
        const Role& role = Authenticate(request);
        // Noted before the command runs, because LogIn reads the address back from peers. Each
        // authenticated request refreshes it, so pushes follow a user to a new port.
        peers[role.UserId] = from;
        const ChatCommand command{request.getInt(NetMessage::PROP_HEADER_CMD)};
        if (command == ChatCommand::Login)
            LogIn(role, request);
        else
            Send(from, ReplyFrame(request, Say(role, command, request)));
        // Say leaves these behind for a private line. Emptying the member while reading it keeps
        // them from going out again with the next request.
        for (const FBEncode& said : std::exchange(answers, {}))
            Send(from, PushFrame(static_cast<int>(ChatCommand::Private), said));
    } catch (const Refusal& refusal) {
        Send(from, RefusalFrame(request, refusal));
    }
}

const Role& ChatServer::Authenticate(const MsgDecode& request)
{
    // The header joins two parts with an underscore: 901_abc looks up 901 with abc, while one or
    // three parts are refused without a lookup.
    const std::vector<std::string> token = Split(request.getString(NetMessage::PROP_HEADER_SESSION), "_");
    const Account* account = token.size() == 2 ? world.FindSession(token[0], token[1]) : nullptr;
    Require(account && account->Role, "Your session has expired.", Status::NotLoggedIn);
    return *account->Role;
}

void ChatServer::LogIn(const Role& role, const MsgDecode& request)
{
    const sockaddr_in& address = peers.at(role.UserId);
    ++logins;
    // A new connection may be given the port of an old one.
    transmitted[KeyOf(address)] = 0;
    Send(address, ReplyFrame(request, FBEncode().addArrayObject(0, worldHistory)));
    if (role.GuildId > 0) {
        Send(address, PushFrame(static_cast<int>(ChatCommand::GuildHistory),
                                FBEncode().addArrayObject(0, guildHistories[role.GuildId])));
    }
}

FBEncode ChatServer::Say(const Role& speaker, ChatCommand channel, const MsgDecode& request)
{
    const std::string text = request.getString(0);
    Require(!text.empty() && Utf16Length(text) <= LongestMessage, "A message has 1 to 128 characters.");
    const FBEncode record = RecordOf(world.Now(), speaker.UserId, speaker.Name, speaker.VipLevel, text);
    const FBEncode fields =
        channel == ChatCommand::Guild ? FBEncode().addObject(0, record) : FBEncode().addLong(0, 0).addObject(1, record);

    switch (channel) {
    case ChatCommand::World:
        Remember(worldHistory, record);
        Relay(speaker.UserId, 0, channel, fields);
        break;
    case ChatCommand::Guild:
        // Checked before the history is touched, since indexing guildHistories with 0 would create
        // an entry for no guild.
        Require(speaker.GuildId > 0, "You are not in a guild.");
        Remember(guildHistories[speaker.GuildId], record);
        Relay(speaker.UserId, speaker.GuildId, channel, fields);
        break;
    case ChatCommand::Private:
        // A bystander needs no entry in peers, so it is looked up before the online check. One of
        // them answers, the others take the line silently. Private lines enter no history.
        if (const Bystander* one = FindOnlineBystander(request.getString(1))) {
            if (one->UserId == std::string_view(AnsweringBystanderId))
                answers.push_back(FBEncode().addLong(0, 0).addObject(
                    1, RecordOf(world.Now(), one->UserId, one->Name, 0, "Heard you. Meet me at the ford.")));
            break;
        }
        Require(peers.contains(request.getString(1)), "That player is not online.");
        Send(peers.at(request.getString(1)), PushFrame(static_cast<int>(channel), fields));
        break;
    default:
        throw Refusal(Status::NotImplemented, "The sandbox does not handle this chat command.");
    }
    // Becomes the reply, which is how speakers get their own line back; Relay leaves them out.
    return fields;
}

void ChatServer::Relay(const std::string& speakerId, int guildId, ChatCommand channel, const FBEncode& fields)
{
    for (const auto& [userId, address] : peers) {
        const std::optional<Role>& listener = world.FindUser(userId)->Role;
        if (listener && userId != speakerId && (channel == ChatCommand::World || listener->GuildId == guildId))
            Send(address, PushFrame(static_cast<int>(channel), fields));
    }
}

void ChatServer::Send(const sockaddr_in& to, const Bytes& frame)
{
    // Faults are drawn in the order drop, cut, reorder, double. With A held, B is transmitted
    // first and then releases A; a dropped datagram releases nothing.
    if (Meets(faults.Drop))
        return;
    Bytes datagram = frame;
    // At least one byte stays and one goes: 10 bytes become 1 to 9. A single byte cannot be cut,
    // as the range would be empty.
    if (datagram.size() > 1 && Meets(faults.Cut))
        datagram.resize(std::uniform_int_distribution<size_t>(1, datagram.size() - 1)(chance));
    if (!held && Meets(faults.Reorder)) {
        held.emplace(to, std::move(datagram));
        return;
    }
    Transmit(to, datagram);
    if (Meets(faults.Double))
        Transmit(to, datagram);
    ReleaseHeld();
}

void ChatServer::Transmit(const sockaddr_in& to, const Bytes& datagram)
{
    // One too long for a datagram never leaves.
    const auto* address = reinterpret_cast<const sockaddr*>(&to);
    if (sendto(socket.Get(), datagram.data(), datagram.size(), 0, address, sizeof to) >= 0)
        ++transmitted[KeyOf(to)];
}

bool ChatServer::Meets(double share)
{
    // A share of 0 returns before drawing, so faults that are off do not shift the sequence for
    // the others. Draws lie in [0, 1), so a share of 1 is always met.
    return share > 0 && std::uniform_real_distribution<double>()(chance) < share;
}

void ChatServer::ReleaseHeld()
{
    if (!held)
        return;
    // Straight to Transmit: the datagram met its faults in Send and must not meet them twice.
    const auto [to, datagram] = *std::exchange(held, std::nullopt);
    Transmit(to, datagram);
}

} // namespace velmor::sandbox
