#pragma once

#include "sandbox/servers/GameLink.h"
#include "sandbox/world/Refusal.h"
#include "state/requests/Command.h"

#include <functional>
#include <list>
#include <optional>

namespace velmor::sandbox {

class World;

/// What goes wrong with one request.
struct Fault {
    /// Requests for other commands pass it by.
    std::optional<Command> Only = {};
    /// Sent in place of running the request.
    std::optional<Refusal> Refuse = {};
    /// The refusal tells the client to end the connection.
    bool Disconnect = false;
    double DelaySeconds = 0;
    // With these the request takes effect, but its reply is lost.
    bool DropReply = false;
    bool DropLink = false;
    /// The request takes effect, but its reply carries these fields in place of the handler's own.
    std::optional<FBEncode> ReplyFields = {};
};

class GameServer {
public:
    explicit GameServer(World& shared) : world(shared) {}

    /// Port 0 takes a free one; `port` is set to the one bound.
    void Start(uint16_t& port);
    void Stop();
    void Poll();
    /// What `Poll` reads from.
    std::vector<int> Descriptors() const;

    void Inject(Fault fault) { faults.push_back(std::move(fault)); }
    void DropLinks() { links.clear(); }
    /// To every connected client.
    void Push(Command command, const FBEncode& fields);
    /// A reply is being delayed, or has been dropped on a link that is still open.
    bool IsHoldingReply() const;
    /// Over the newest link; nothing when there is none.
    std::optional<size_t> MessagesSent() const;

    /// Sees every request but the heartbeats.
    std::function<void(Command, const MsgDecode&)> OnRequest;

private:
    void Serve(GameLink& link, const MsgDecode& request);
    Fault TakeFault(Command command);
    FBEncode Run(GameLink& link, Command command, const MsgDecode& request);
    FBEncode RunHandler(Account& account, Command command, const MsgDecode& request);
    void SendRole(GameLink& link);
    void SendNews(GameLink& link);

    World& world;
    FileDescriptor listener;
    std::list<GameLink> links;
    std::vector<Fault> faults;
};

} // namespace velmor::sandbox
