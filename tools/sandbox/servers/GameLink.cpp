/*
 * Carries one client's frames over a TCP socket: Read turns arriving bytes into messages, while
 * Queue stores frames that Flush later writes as the clock and the socket allow. Failures close
 * the socket, which the owner sees through IsOpen.
 */
#include "sandbox/servers/GameLink.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace velmor::sandbox {

namespace {

constexpr size_t LongestRequest = 1 << 20;
constexpr size_t ChunkSize = 1 << 16;

bool WouldBlock()
{
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

GameLink::GameLink(FileDescriptor accepted) : socket(std::move(accepted))
{
    const int on = 1;
    setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::vector<MsgDecode> GameLink::Read()
{
    std::vector<MsgDecode> messages;
    std::array<uint8_t, ChunkSize> chunk;
    const ssize_t size = recv(socket.Get(), chunk.data(), chunk.size(), 0);
    if (size <= 0) {
        if (size == 0 || !WouldBlock())
            Close();
        return messages;
    }
    receiver.Receive(std::span(chunk).first(static_cast<size_t>(size)), messages);
    // Counts the bytes since the last read that completed a message. Sixteen full chunks just
    // reach the limit of 1048576; one more byte without a message closes the link.
    bytesWithoutMessage = messages.empty() ? bytesWithoutMessage + static_cast<size_t>(size) : 0;
    if (receiver.IsError() || bytesWithoutMessage > LongestRequest)
        Close();
    return messages;
}

void GameLink::Queue(Bytes frame, double notBefore)
{
    outbox.push_back({std::move(frame), notBefore});
}

void GameLink::Flush(double realTime)
{
    // Only the front is looked at: a frame due at once still waits behind one due at 5.0, which
    // keeps the order.
    while (IsOpen() && !outbox.empty() && outbox.front().NotBefore <= realTime) {
        Outgoing& next = outbox.front();
        const std::span rest = std::span(next.Frame).subspan(next.Sent);
        // MSG_NOSIGNAL makes a vanished peer an error here instead of a signal that would by
        // default end the process.
        const ssize_t size = send(socket.Get(), rest.data(), rest.size(), MSG_NOSIGNAL);
        if (size < 0) {
            if (!WouldBlock())
                Close();
            return;
        }
        next.Sent += static_cast<size_t>(size);
        if (next.Sent == next.Frame.size()) {
            outbox.pop_front();
            ++messagesSent;
        }
    }
}

bool GameLink::IsHolding(double realTime) const
{
    return !outbox.empty() && outbox.front().NotBefore > realTime;
}

} // namespace velmor::sandbox
