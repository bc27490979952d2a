#pragma once

#include "framework/net/codec/FBEncode.h"
#include "framework/net/transport/FileDescriptor.h"
#include "state/requests/Command.h"

#include <map>
#include <netinet/in.h>
#include <string>

namespace velmor {
class MsgDecode;
}

namespace velmor::sandbox {

class World;
struct Role;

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

private:
    using History = std::vector<FBEncode>;

    void Serve(const MsgDecode& request, const sockaddr_in& from);
    const Role& Authenticate(const MsgDecode& request);
    void LogIn(const Role& role, const MsgDecode& request);
    FBEncode Say(const Role& speaker, ChatCommand channel, const MsgDecode& request);
    void Relay(const Role& speaker, ChatCommand channel, const FBEncode& fields);
    void Send(const sockaddr_in& to, const Bytes& frame);

    World& world;
    FileDescriptor socket;
    /// Where each user was last heard from.
    std::map<std::string, sockaddr_in> peers;
    /// The sample players' answers to the private line being served, sent after its reply.
    std::vector<FBEncode> answers;
    History worldHistory;
    std::map<int, History> guildHistories;
};

} // namespace velmor::sandbox
