#pragma once

#include "framework/net/NetworkReceiver.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/net/transport/FileDescriptor.h"
#include "sandbox/sync/RoleSync.h"

#include <deque>

namespace velmor::sandbox {

struct Account;

/// One client's connection to the game server. Nothing here blocks.
class GameLink {
public:
    explicit GameLink(FileDescriptor accepted);

    /// The messages that have arrived whole. Bytes that are no frames close the link.
    std::vector<MsgDecode> Read();
    /// Frames leave in order, each no sooner than `notBefore` in the clock's real time.
    void Queue(Bytes frame, double notBefore = 0);
    void Flush(double realTime);
    bool IsHolding(double realTime) const;
    size_t MessagesSent() const { return messagesSent; }

    void Close() { socket = {}; }
    bool IsOpen() const { return socket.Get() >= 0; }
    int Descriptor() const { return socket.Get(); }

    /// Null until a login succeeds.
    Account* Player = nullptr;
    RoleSync Sync;
    /// The account's revision when it was last synced.
    int SeenRevision = 0;
    /// A reply was dropped on purpose.
    bool OwesReply = false;

private:
    struct Outgoing {
        Bytes Frame;
        double NotBefore;
        /// What the socket took of it: a large frame goes out in pieces.
        size_t Sent = 0;
    };

    FileDescriptor socket;
    NetworkReceiver receiver;
    size_t bytesWithoutMessage = 0;
    std::deque<Outgoing> outbox;
    size_t messagesSent = 0;
};

} // namespace velmor::sandbox
