/*
 * Plays the server over real loopback sockets with blocking calls, each wait for input being
 * bounded by poll. For TCP the order is Listen, Accept, then Read and Write on the accepted link;
 * Stall replaces Listen when a connect should hang. For UDP the link exists from construction, and
 * ReadDatagram must come before Write because it records whom to answer. System call failures and
 * timeouts surface as exceptions.
 */
#include "support/LoopbackPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>

namespace velmor {
namespace {

// Limits each single wait, so a Read that arrives in several pieces may take longer in total.
constexpr int PatienceMilliseconds = 20'000;

template <class T>
T Checked(T result)
{
    if (result < 0)
        throw std::system_error(errno, std::system_category());
    return result;
}

struct Address : sockaddr_in {
    // Port 0 asks the system for a free port, which lets several peers coexist.
    explicit Address(uint16_t port = 0) : sockaddr_in{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}} {}
    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(static_cast<sockaddr_in*>(this)); }
    socklen_t Size = sizeof(sockaddr_in);
};

int Readable(const FileDescriptor& socket)
{
    pollfd watched{socket.Get(), POLLIN, 0};
    if (Checked(poll(&watched, 1, PatienceMilliseconds)) == 0)
        throw std::runtime_error("Nothing came from the client");
    return socket.Get();
}

} // namespace

LoopbackPeer::LoopbackPeer(Transport kind) : transport(kind)
{
    // UDP has no accept step, so its only socket is the link itself.
    FileDescriptor& bound = kind == Transport::Tcp ? listener : link;
    bound = FileDescriptor(Checked(socket(AF_INET, kind == Transport::Tcp ? SOCK_STREAM : SOCK_DGRAM, 0)));
    Address address;
    Checked(bind(bound.Get(), address.Raw(), address.Size));
    // Reads back the port that the system picked.
    Checked(getsockname(bound.Get(), address.Raw(), &address.Size));
    port = ntohs(address.sin_port);
}

void LoopbackPeer::Listen()
{
    Checked(listen(listener.Get(), 0));
}

void LoopbackPeer::Stall()
{
    Listen();
    queueFiller = FileDescriptor(Checked(socket(AF_INET, SOCK_STREAM, 0)));
    Address address(port);
    Checked(connect(queueFiller.Get(), address.Raw(), address.Size));
    // Returns only once the filler connection sits in the queue; otherwise the client's connect
    // could still take that place.
    Readable(listener);
}

void LoopbackPeer::Accept()
{
    link = FileDescriptor(Checked(accept(Readable(listener), nullptr, nullptr)));
    const int on = 1;
    // Sends small writes at once instead of holding them back to be merged.
    Checked(setsockopt(link.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on));
}

Bytes LoopbackPeer::Read(size_t count)
{
    Bytes bytes(count);
    size_t filled = 0;
    while (filled < count) {
        const auto size = Checked(recv(Readable(link), bytes.data() + filled, count - filled, 0));
        // Zero means the client closed; the buffer is then cut to what came.
        if (size == 0)
            break;
        filled += static_cast<size_t>(size);
    }
    bytes.resize(filled);
    return bytes;
}

Bytes LoopbackPeer::ReadDatagram()
{
    // Larger than the biggest UDP payload, so no datagram is truncated.
    Bytes bytes(UINT16_MAX);
    Address from;
    const auto size = Checked(recvfrom(Readable(link), bytes.data(), bytes.size(), 0, from.Raw(), &from.Size));
    bytes.resize(static_cast<size_t>(size));
    sender = from;
    return bytes;
}

void LoopbackPeer::Write(const Bytes& bytes)
{
    // On TCP, MSG_NOSIGNAL makes a closed connection an error here instead of a signal that ends
    // the process.
    if (transport == Transport::Udp)
        Checked(sendto(link.Get(), bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&sender),
                       sizeof sender));
    else
        Checked(send(link.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

} // namespace velmor
