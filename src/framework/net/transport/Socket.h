#pragma once

#include "framework/net/transport/FileDescriptor.h"

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>

struct addrinfo;

namespace velmor {

enum class Transport { Tcp, Udp };

/// A client socket whose calls block, but only until a stop is requested. One thread may read while another writes.
/// A failure, or the stop, throws std::runtime_error with the platform's message.
class Socket {
public:
    Socket(Transport kind, std::stop_token stopToken);

    void Connect(const std::string& host, uint16_t port);
    /// One datagram, or what has arrived of a stream: 0 bytes when the peer has closed it.
    size_t Read(std::span<uint8_t> buffer);
    void Write(std::span<const uint8_t> bytes);
    bool DataAvailable() const;

private:
    struct Waker {
        const Socket& Target;
        void operator()() const;
    };

    void ConnectTo(const addrinfo& address);
    void Await(short events) const;

    Transport transport;
    std::stop_token stop;
    FileDescriptor handle;
    /// A pipe that becomes readable on the stop, and stays so.
    std::pair<FileDescriptor, FileDescriptor> wakePipe;
    std::stop_callback<Waker> wakeOnStop;
};

} // namespace velmor
