#pragma once

#include "framework/net/NetRequest.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/net/transport/LinkState.h"
#include "framework/net/transport/Socket.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

namespace velmor {

/// One attempt to reach a server: its socket, its queues and its connect, read and send threads.
/// Destroying it ends all of them promptly, so nothing of one connection can reach the next.
class NetConnection {
public:
    NetConnection(Transport kind, const std::string& host, uint16_t port, std::chrono::milliseconds readPause,
                  LinkState& linkState);
    ~NetConnection();

    /// Never waits for the network.
    void Send(NetRequest request);
    /// The oldest received messages, at most `limit` of them.
    std::vector<MsgDecode> Exchange(size_t limit);
    /// Names the frame that the last read left unfinished, or is 0: the same frame keeps the same number.
    uint64_t UnfinishedFrame() const { return unfinishedFrame; }
    /// Reads whose messages have been handed over. Over a datagram link, each read is one datagram.
    uint64_t Reads() const { return reads; }

private:
    void Open(const std::string& host, uint16_t port);
    void RunReader();
    void ReadMessages();
    void HandOver(const std::vector<MsgDecode>& messages);
    void RunSender();
    std::vector<NetRequest> AwaitRequests();
    bool IsLive() const;
    void Report(NetErrorKind code, const std::exception& error);

    const Transport transport;
    const std::chrono::milliseconds threadSpeed;
    LinkState& state;
    std::stop_source stop;
    Socket socket;

    std::mutex receiveLock;
    std::condition_variable_any drained;
    std::deque<MsgDecode> received;
    std::atomic<uint64_t> unfinishedFrame = 0;
    std::atomic<uint64_t> reads = 0;

    std::mutex sendLock;
    std::condition_variable_any needSend;
    std::vector<NetRequest> unsent;

    // The connector starts the other two, so it is declared last and joined first.
    std::jthread readWorker;
    std::jthread sendWorker;
    std::jthread connector;
};

} // namespace velmor
