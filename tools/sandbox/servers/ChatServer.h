#pragma once

#include "framework/net/codec/FBEncode.h"
#include "framework/net/transport/FileDescriptor.h"
#include "state/requests/Command.h"

#include <map>
#include <netinet/in.h>
#include <optional>
#include <random>
#include <string>

namespace velmor {
class MsgDecode;
}

namespace velmor::sandbox {

class World;
struct Role;

/// The share, from 0 to 1, of the server's datagrams that meet each fault.
struct LinkFaults {
    /// Ends somewhere before its last byte.
    double Cut = 0;
    double Drop = 0;
    double Double = 0;
    /// Overtaken by the next datagram.
    double Reorder = 0;
    uint32_t Seed = 1;
};

class ChatServer {
public:
    explicit ChatServer(World& shared);

    /// Port 0 takes a free one; `port` is set to the one bound.
    void Start(uint16_t& port);
    void Stop() { socket = {}; }
    void Poll();
    int Descriptor() const { return socket.Get(); }

    /// To everyone who has logged in.
    void Push(ChatCommand command, const FBEncode& fields);
    /// The bytes as they are, to everyone who has logged in.
    void PushBytes(const Bytes& datagram);
    /// Another player's line, kept in its channel's history and passed on as a client's would be. A guild id of 0
    /// speaks to the world.
    void Speak(const std::string& userId, const std::string& name, int guildId, const std::string& text);

    /// From now on; a default value makes the link clean again.
    void SetFaults(const LinkFaults& shares);
    /// Logins answered so far: each connection of a client logs in once.
    int Logins() const { return logins; }
    /// Datagrams sent to where the user was last heard from, since that address logged in.
    uint64_t DatagramsSentTo(const std::string& userId) const;

private:
    using History = std::vector<FBEncode>;

    void Serve(const MsgDecode& request, const sockaddr_in& from);
    const Role& Authenticate(const MsgDecode& request);
    void LogIn(const Role& role, const MsgDecode& request);
    FBEncode Say(const Role& speaker, ChatCommand channel, const MsgDecode& request);
    void Relay(const std::string& speakerId, int guildId, ChatCommand channel, const FBEncode& fields);
    void Send(const sockaddr_in& to, const Bytes& frame);
    void Transmit(const sockaddr_in& to, const Bytes& datagram);
    bool Meets(double share);
    void ReleaseHeld();

    World& world;
    FileDescriptor socket;
    /// Where each user was last heard from.
    std::map<std::string, sockaddr_in> peers;
    /// By address and port.
    std::map<std::pair<in_addr_t, in_port_t>, uint64_t> transmitted;
    /// The sample players' answers to the private line being served, sent after its reply.
    std::vector<FBEncode> answers;
    History worldHistory;
    std::map<int, History> guildHistories;
    int logins = 0;

    LinkFaults faults;
    std::minstd_rand chance;
    std::optional<std::pair<sockaddr_in, Bytes>> held;
};

} // namespace velmor::sandbox
