#pragma once

#include "framework/net/codec/TovBinaryWriter.h"
#include "framework/net/transport/Socket.h"

#include <netinet/in.h>

namespace velmor {

/// The server's end of a real socket, driven by the test's own thread. Waiting too long throws.
class LoopbackPeer {
public:
    explicit LoopbackPeer(Transport kind);

    uint16_t Port() const { return port; }

    /// Until this is called, a TCP connect is refused.
    void Listen();
    /// Fills the queue of unaccepted connections, so that the next connect hangs.
    void Stall();
    void Accept();
    void Close() { link = {}; }

    /// Exactly `count` bytes, or fewer when the client closes first.
    Bytes Read(size_t count);
    /// Later writes go to the sender, also when a client that connects again speaks from another port.
    Bytes ReadDatagram();
    void Write(const Bytes& bytes);

private:
    FileDescriptor listener;
    FileDescriptor link;
    FileDescriptor queueFiller;
    Transport transport;
    sockaddr_in sender{};
    uint16_t port = 0;
};

} // namespace velmor
