/*
 * Makes a non-blocking socket behave as a blocking one that a stop can interrupt. Connect resolves
 * the host and tries its addresses in turn, and Read and Write retry their system call around
 * Await, which polls the socket together with a pipe. The stop callback writes a byte to that
 * pipe, and as nobody reads it, each later poll returns at once too, on whichever thread it runs.
 * Negative results become exceptions through errno, so errno must be examined before another call
 * can change it.
 */
#include "framework/net/transport/Socket.h"

#include <condition_variable>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>

namespace velmor {
namespace {

constexpr int SendBufferSize = 1024;

[[noreturn]] void ThrowSystemError(int code)
{
    throw std::system_error(code, std::system_category());
}

int Checked(int result)
{
    if (result < 0)
        ThrowSystemError(errno);
    return result;
}

void ThrowUnlessTransient()
{
    // EAGAIN means that the socket is not ready and EINTR that a signal came in between; the
    // callers' loops try again after both.
    if (errno != EAGAIN && errno != EINTR)
        ThrowSystemError(errno);
}

void SetOption(const FileDescriptor& socket, int level, int option, int value)
{
    Checked(setsockopt(socket.Get(), level, option, &value, sizeof value));
}

std::pair<FileDescriptor, FileDescriptor> OpenPipe()
{
    int ends[2];
    Checked(pipe(ends));
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

struct Resolution {
    int Status = 0;
    std::shared_ptr<addrinfo> Addresses;
};

Resolution LookUp(const std::string& host, uint16_t port, Transport transport, int flags)
{
    addrinfo hints{};
    hints.ai_flags = flags;
    hints.ai_socktype = transport == Transport::Tcp ? SOCK_STREAM : SOCK_DGRAM;
    addrinfo* list = nullptr;
    const int status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
    // The deleter frees the whole list, so holding the first entry keeps all the linked ones
    // valid.
    return {status, status == 0 ? std::shared_ptr<addrinfo>(list, freeaddrinfo) : nullptr};
}

// The system's name lookup cannot be interrupted, so it runs on a thread that can be left to finish alone.
Resolution LookUpName(const std::string& host, uint16_t port, Transport transport, const std::stop_token& stop)
{
    struct Pending {
        std::mutex Mutex;
        std::condition_variable_any Finished;
        std::optional<Resolution> Result;
    };
    const auto pending = std::make_shared<Pending>();
    // The lambda holds copies of the host and of the shared pointer, because after a detach it may
    // outlive this call and its arguments.
    std::jthread lookup([=] {
        Resolution result = LookUp(host, port, transport, 0);
        const std::lock_guard lock(pending->Mutex);
        pending->Result = std::move(result);
        pending->Finished.notify_all();
    });
    std::unique_lock lock(pending->Mutex);
    // False means that the stop came before a result. Without the detach, the jthread's destructor
    // would join and wait for the lookup after all.
    if (!pending->Finished.wait(lock, stop, [&] { return pending->Result.has_value(); })) {
        lookup.detach();
        ThrowSystemError(ECANCELED);
    }
    return *pending->Result;
}

std::shared_ptr<addrinfo> Resolve(const std::string& host, uint16_t port, Transport transport,
                                  const std::stop_token& stop)
{
    // A numeric address is parsed here without a name lookup, so it needs no extra thread.
    Resolution resolution = LookUp(host, port, transport, AI_NUMERICHOST);
    if (resolution.Status != 0)
        resolution = LookUpName(host, port, transport, stop);
    if (resolution.Status != 0)
        throw std::runtime_error(gai_strerror(resolution.Status));
    return resolution.Addresses;
}

} // namespace

// A stop requested already runs the callback inside this constructor, so the pipe must be open by
// then: wakePipe has to stay declared before wakeOnStop.
Socket::Socket(Transport kind, std::stop_token stopToken)
    : transport(kind), stop(std::move(stopToken)), wakePipe(OpenPipe()), wakeOnStop(stop, Waker{*this})
{
}

void Socket::Waker::operator()() const
{
    const char signal = 1;
    [[maybe_unused]] const auto written = write(Target.wakePipe.second.Get(), &signal, 1);
}

void Socket::Connect(const std::string& host, uint16_t port)
{
    const auto addresses = Resolve(host, port, transport, stop);
    // A successful lookup yields at least one address. If the first of two is refused, the second
    // is tried, and only the last one's error reaches the caller.
    for (const addrinfo* address = addresses.get();; address = address->ai_next) {
        try {
            ConnectTo(*address);
            return;
        } catch (const std::system_error&) {
            if (!address->ai_next || stop.stop_requested())
                throw;
        }
    }
}

void Socket::ConnectTo(const addrinfo& address)
{
    // The assignment also closes the descriptor of an address that failed before.
    handle = FileDescriptor(Checked(socket(address.ai_family, address.ai_socktype, address.ai_protocol)));
    Checked(fcntl(handle.Get(), F_SETFD, FD_CLOEXEC));
    // This has to precede connect, which then returns EINPROGRESS instead of blocking where a stop
    // could not reach it.
    Checked(fcntl(handle.Get(), F_SETFL, O_NONBLOCK));
    if (transport == Transport::Tcp) {
        SetOption(handle, IPPROTO_TCP, TCP_NODELAY, 1);
        SetOption(handle, SOL_SOCKET, SO_KEEPALIVE, 1);
        SetOption(handle, SOL_SOCKET, SO_SNDBUF, SendBufferSize);
    }
    if (connect(handle.Get(), address.ai_addr, address.ai_addrlen) < 0 && errno != EINPROGRESS)
        ThrowSystemError(errno);
    Await(POLLOUT);

    // The socket also polls as writable when the connect has failed, so the outcome is read from
    // SO_ERROR.
    int error = 0;
    socklen_t size = sizeof error;
    Checked(getsockopt(handle.Get(), SOL_SOCKET, SO_ERROR, &error, &size));
    if (error != 0)
        ThrowSystemError(error);
}

size_t Socket::Read(std::span<uint8_t> buffer)
{
    // Bytes that wait are taken at once: a frame of megabytes comes in small reads, and a wait before each would
    // double their cost. The wait, which also hears a stop, comes when there is nothing to read.
    for (;;) {
        // While bytes keep arriving, recv succeeds without reaching Await, so the stop is checked
        // here as well.
        if (stop.stop_requested())
            ThrowSystemError(ECANCELED);
        const auto count = recv(handle.Get(), buffer.data(), buffer.size(), 0);
        if (count >= 0)
            return static_cast<size_t>(count);
        ThrowUnlessTransient();
        Await(POLLIN);
    }
}

void Socket::Write(std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        Await(POLLOUT);
        // A stream may accept only part: if 1000 of 3000 bytes go, the loop continues with the
        // other 2000. MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE, which
        // by default ends the process.
        const auto count = send(handle.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0)
            bytes = bytes.subspan(static_cast<size_t>(count));
        else
            ThrowUnlessTransient();
    }
}

bool Socket::DataAvailable() const
{
    int count = 0;
    return ioctl(handle.Get(), FIONREAD, &count) == 0 && count > 0;
}

void Socket::Await(short events) const
{
    // There is no timeout, so the pipe is what lets a stop end the wait. An error on the socket
    // ends it as well, and the caller's next system call then reports it.
    pollfd watched[] = {{handle.Get(), events, 0}, {wakePipe.first.Get(), POLLIN, 0}};
    while (poll(watched, std::size(watched), -1) < 0)
        ThrowUnlessTransient();
    if (stop.stop_requested())
        ThrowSystemError(ECANCELED);
}

} // namespace velmor
