/*
 * Runs one connection on three threads: the connector opens the socket, then starts a reader,
 * which turns bytes into messages for one queue, and a sender, which writes out the other. Callers
 * meet these threads at the queues, each behind its own lock, through Send and Exchange. One stop
 * source ends blocked socket calls and waits alike, and the LinkState takes the outcome and also
 * ends the loops once it is no longer connected.
 */
#include "framework/net/transport/NetConnection.h"

#include "framework/net/NetMessage.h"
#include "framework/net/NetworkReceiver.h"
#include "framework/net/NetworkSend.h"

namespace velmor {
namespace {

constexpr size_t READ_BUFFER_SIZE = 2048;
constexpr size_t MaxDatagramSize = 65536;
// Reading pauses while this many messages wait, so a flood cannot fill the memory.
constexpr size_t MaxBacklog = 4096;

} // namespace

NetConnection::NetConnection(Transport kind, const std::string& host, uint16_t port,
                             std::chrono::milliseconds readPause, LinkState& linkState)
    : transport(kind), threadSpeed(readPause), state(linkState), socket(kind, stop.get_token()),
      connector([this, host, port] { Open(host, port); })
{
}

NetConnection::~NetConnection()
{
    // The members' destructors join the threads, which watch this stop source and not their own
    // jthread tokens. Without the request a thread blocked in a read or a wait would hold up the
    // join.
    stop.request_stop();
}

void NetConnection::Send(NetRequest request)
{
    const std::lock_guard lock(sendLock);
    unsent.push_back(std::move(request));
    needSend.notify_one();
}

std::vector<MsgDecode> NetConnection::Exchange(size_t limit)
{
    const std::lock_guard lock(receiveLock);
    // With 3 messages waiting and a limit of 10, min gives 3, so the range stays inside the queue.
    const auto end = received.begin() + static_cast<ptrdiff_t>(std::min(limit, received.size()));
    std::vector<MsgDecode> batch(received.begin(), end);
    received.erase(received.begin(), end);
    if (!batch.empty())
        drained.notify_one();
    return batch;
}

void NetConnection::Open(const std::string& host, uint16_t port)
{
    try {
        socket.Connect(host, port);
        if (!state.FinishConnecting())
            return;
        readWorker = std::jthread([this] { RunReader(); });
        sendWorker = std::jthread([this] { RunSender(); });
    } catch (const std::exception& error) {
        Report(NET_ERROR_CONNECT, error);
    }
}

void NetConnection::RunReader()
{
    try {
        ReadMessages();
    } catch (const std::exception& error) {
        // A server's last words often say why it hung up: they are delivered before the failure shows.
        std::unique_lock lock(receiveLock);
        drained.wait(lock, stop.get_token(), [this] { return received.empty(); });
        Report(NET_ERROR_RECEIVE, error);
    }
}

void NetConnection::ReadMessages()
{
    const bool isStream = transport == Transport::Tcp;
    // A datagram has to fit in one read, as the system drops what exceeds the buffer; a stream
    // simply continues in the next read.
    Bytes readBuffer(isStream ? READ_BUFFER_SIZE : MaxDatagramSize);
    // The models are synced from the bytes of the sync data on the main thread; decoding them here would be waste.
    NetworkReceiver receiver(NetMessage::PROP_HEADER_SYNC_DATA);
    uint64_t framesRead = 0;
    while (IsLive()) {
        const size_t size = socket.Read(readBuffer);
        if (size == 0 && isStream)
            throw std::runtime_error("Closed by server!");
        std::vector<MsgDecode> messages;
        receiver.Receive(std::span(readBuffer).first(size), messages);
        framesRead += messages.size();
        // Set before HandOver, which may block. After 5 complete frames a partial sixth is named
        // 6, and it stays 6 over further reads until it completes.
        unfinishedFrame = receiver.HasUnfinishedFrame() ? framesRead + 1 : 0;
        HandOver(messages);
        ++reads;
        // Nothing after a header that is not one can be found again; a new connection starts afresh.
        if (receiver.IsError())
            throw std::runtime_error("Unreadable frame");

        // A stream with more bytes waiting skips the pause. The predicate is never true, so
        // Exchange's notifications do not shorten the pause, but a stop does.
        if (threadSpeed.count() > 0 && !(isStream && socket.DataAvailable())) {
            std::unique_lock lock(receiveLock);
            drained.wait_for(lock, stop.get_token(), threadSpeed, [] { return false; });
        }
    }
}

void NetConnection::HandOver(const std::vector<MsgDecode>& messages)
{
    std::unique_lock lock(receiveLock);
    received.insert(received.end(), messages.begin(), messages.end());
    // The batch goes in before the wait, so the queue can pass the limit by one read's messages:
    // 4095 waiting and 10 new make 4105, and the reader rests until Exchange brings that below
    // 4096.
    drained.wait(lock, stop.get_token(), [this] { return received.size() < MaxBacklog; });
}

void NetConnection::RunSender()
{
    try {
        while (IsLive()) {
            for (const NetRequest& request : AwaitRequests()) {
                if (!IsLive())
                    return;
                const Bytes& payload = request.ToArray();
                socket.Write(transport == Transport::Tcp ? NetworkSend::CreateSendBytes(payload) : payload);
            }
        }
    } catch (const std::exception& error) {
        Report(NET_ERROR_SEND, error);
    }
}

std::vector<NetRequest> NetConnection::AwaitRequests()
{
    std::unique_lock lock(sendLock);
    needSend.wait(lock, stop.get_token(), [this] { return !unsent.empty(); });
    // Taking the whole queue at once leaves the lock free during the writes, so Send does not wait
    // for them. After a stop the result may be empty.
    return std::exchange(unsent, {});
}

bool NetConnection::IsLive() const
{
    return !stop.stop_requested() && state.Connected();
}

void NetConnection::Report(NetErrorKind code, const std::exception& error)
{
    // A stop makes blocked socket calls throw, which is no failure of the link.
    if (stop.stop_requested())
        return;
    // The game connection reports its first failure, chat its latest.
    if (transport == Transport::Tcp)
        state.FailUnlessFailed(code, error.what());
    else
        state.Fail(code, error.what());
}

} // namespace velmor
