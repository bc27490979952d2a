/*
 * Runs the TCP and UDP clients against a peer on the loopback interface, over real sockets but
 * with a clock that the tests move by hand. A test connects, sends a request with Ask, lets the
 * peer write frames and then pumps ProcessMessages until the expected values have arrived. The
 * handlers append the value under key 0 to one shared list, so its order shows the order of
 * delivery. Timeouts and heartbeats follow the manual clock, while waiting for the network uses
 * real time. Tests on the typed fixture run once for each client, and the others cover what just
 * one transport does.
 */
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/NetUDPClient.h"
#include "framework/net/Session.h"
#include "support/ErrorWatch.h"
#include "support/Hex.h"
#include "support/LoopbackPeer.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <numeric>
#include <thread>

namespace velmor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The same number stands as 7F0109 in the frames below; the two must change together.
constexpr int PushCommand = 9;

// Frames that carry `value` under key 0. The value is a two-byte varint.
Bytes Push(int value)
{
    Bytes frame = Hex("01 07 7F0109 0001");
    // Low seven bits first, with the top bit set to say that another byte follows: 300 becomes AC
    // 02, and 1 becomes 81 00. The fixed width keeps the length byte 07 right for values from 0 to
    // 16,383.
    frame.insert(frame.end(), {static_cast<uint8_t>(value | 0x80), static_cast<uint8_t>(value >> 7)});
    return frame;
}

// A framed answer with status 0. Both arguments go in as single varint bytes, so they must stay
// below 0x80, where the top bit would announce a further byte.
Bytes Reply(uint8_t id, uint8_t value)
{
    return {0x01, 0x09, 0x7D, 0x03, id, 0x7A, 0x01, 0x00, 0x00, 0x01, value};
}

// Takes the first operand by value, so that a loop which moves its buffer in appends to it instead
// of copying it every time.
Bytes operator+(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Request Upgrade()
{
    return {5, FBEncode().addInt(0, 7)};
}

// Polls in real time, since sockets don't follow the manual clock. The condition is tested before
// the deadline, so it runs at least once, and it may have effects of its own, as in PumpUntil.
bool Eventually(const std::function<bool()>& holds)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Reading /proc/self/fd opens a descriptor that is itself listed. It is in every count alike, so
// differences between two counts remain exact.
auto CountEntries(const char* folder)
{
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

template <class Client>
struct ClientTest : testing::Test, Owner {
    static constexpr bool IsTcp = std::is_same_v<Client, NetTCPClient>;

    ClientTest() { client.RegisterHandler(PushCommand, Recorder()); }

    // Serves pushes and replies alike. The value is recorded before afterMessage runs, so a
    // message whose hook throws or disconnects still counts as received.
    Ref<MsgReceiveHandler> Recorder()
    {
        auto handler = MakeRef<MessageHandler<MsgReceiveResponse>>();
        handler->onHandleMsg = Owned([this](Ref<MsgReceiveResponse> response) {
            received.push_back(response->NetMsg.MsgData.getInt(0));
            afterMessage();
        });
        return handler;
    }

    // The TCP peer must listen before the client connects, or the connect is refused. Connecting
    // completes without ProcessMessages, so waiting on the flag is enough. It returns void because
    // ASSERT_TRUE needs that.
    void Connect()
    {
        if (IsTcp)
            peer.Listen();
        client.Connect();
        if (IsTcp)
            peer.Accept();
        ASSERT_TRUE(Eventually([&] { return client.Connected(); }));
    }

    // Sends a request, which also tells a datagram peer where to answer. The token must be empty.
    void Ask()
    {
        // The two SendRequest signatures differ, and if constexpr keeps the branch for the other
        // client from being compiled.
        if constexpr (IsTcp) {
            client.SendRequest(Upgrade(), Recorder());
            // Two header bytes and twelve of payload. A token would lengthen the frame and leave
            // its end unread for the next Read.
            peer.Read(14);
        } else {
            client.SendRequest(Upgrade(), Recorder(), true);
            peer.ReadDatagram();
        }
    }

    bool PumpUntil(const std::function<bool()>& holds)
    {
        return Eventually([&] {
            client.ProcessMessages();
            return holds();
        });
    }

    // The count is the total since the test began, not the number of new messages.
    bool Receive(size_t count)
    {
        return PumpUntil([&] { return received.size() >= count; });
    }

    ErrorWatch errors;
    ManualClock clock;
    Preferences preferences;
    ProtectedStore secrets;
    // Members are built in the order of declaration: the session needs the two stores, and the
    // client needs the session, the clock and the peer's port.
    Session session{preferences, secrets};
    LoopbackPeer peer{IsTcp ? Transport::Tcp : Transport::Udp};
    Client client{"127.0.0.1", peer.Port(), session, clock, 0};
    std::vector<int> received;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> afterMessage = [] {};
};

using Clients = testing::Types<NetTCPClient, NetUDPClient>;
// In typed tests the fixture is a dependent base class, so its members have to be reached through
// this.
TYPED_TEST_SUITE(ClientTest, Clients);
using TcpClientTest = ClientTest<NetTCPClient>;
using UdpClientTest = ClientTest<NetUDPClient>;

TYPED_TEST(ClientTest, RoutesRepliesByIdAndPushesByCommand)
{
    EXPECT_THROW(this->client.RegisterHandler(PushCommand, nullptr), std::logic_error);
    this->Connect();
    this->Ask();
    this->Ask();
    EXPECT_TRUE(this->client.HasOutstandingReply());

    const Bytes unknownPush = Hex("01 06 7F0108 000163");
    const Bytes pushWithIdZero = Hex("01 09 7D0300 7F0109 00011E");
    // The two requests have ids 1 and 2. The second answer to 2, the answer to 7 and the push with
    // command 8 find no handler and are dropped, while id 0 counts as a push and delivers 0x1E, or
    // 30. The answer to 1 comes last, so its arrival shows that everything before it was dealt
    // with.
    this->peer.Write(Reply(2, 20) + Reply(2, 21) + Reply(7, 70) + unknownPush + pushWithIdZero + Reply(1, 10));
    ASSERT_TRUE(this->Receive(3));
    EXPECT_THAT(this->received, ElementsAre(20, 30, 10));
    EXPECT_FALSE(this->client.HasOutstandingReply());
}

TYPED_TEST(ClientTest, JoinsAFrameSplitAtAnyByte)
{
    this->Connect();
    this->Ask();
    const Bytes frame = Push(300);
    std::vector<int> expected;
    // Starts after the first byte and stops before the end, so neither part is empty: eight splits
    // of a nine-byte frame.
    for (auto split = frame.begin() + 1; split != frame.end(); ++split) {
        // The marker's arrival shows that the first part was read on its own.
        this->peer.Write(Push(1) + Bytes(frame.begin(), split));
        ASSERT_TRUE(this->Receive(expected.size() + 1));
        this->peer.Write(Bytes(split, frame.end()));
        expected.insert(expected.end(), {1, 300});
        ASSERT_TRUE(this->Receive(expected.size()));
    }
    EXPECT_EQ(this->received, expected);
}

TYPED_TEST(ClientTest, SpreadsABurstOverFramesWithoutFurtherReads)
{
    this->Connect();
    this->Ask();
    std::vector<int> expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    Bytes burst;
    for (const int value : expected)
        burst = std::move(burst) + Push(value);
    // The 9,000 bytes fit in one datagram, so nothing further arrives to trigger another read.
    this->peer.Write(burst);

    size_t delivered = 0;
    ASSERT_TRUE(this->PumpUntil([&] {
        // One ProcessMessages call may deliver up to 256 messages, so 1,000 take at least four
        // calls.
        EXPECT_LE(this->received.size() - delivered, 256u);
        delivered = this->received.size();
        return delivered == expected.size();
    }));
    EXPECT_EQ(this->received, expected);
}

TYPED_TEST(ClientTest, AnUnansweredRequestTimesOut)
{
    this->Connect();
    this->Ask();
    // Exactly 30 is still in time; the further 0.5 exceeds the limit.
    this->clock.Advance(30);
    this->client.ProcessMessages();
    EXPECT_TRUE(this->client.Connected());

    this->clock.Advance(0.5);
    this->client.ProcessMessages();
    EXPECT_TRUE(this->client.Disconnected());
    EXPECT_EQ(this->client.NetError(), "Send time out!");
    EXPECT_EQ(this->client.NetErrorCode(), 4);
}

// What comes after a header that is not one cannot be found, so the link must end for a new one to begin.
TYPED_TEST(ClientTest, AnUnreadableFrameIsAReceiveFailureAfterWhatCameBefore)
{
    this->Connect();
    this->Ask();
    this->peer.Write(Push(1) + Hex("07 0001") + Push(2));
    ASSERT_TRUE(this->PumpUntil([&] { return this->client.Disconnected(); }));
    EXPECT_THAT(this->received, ElementsAre(1));
    EXPECT_EQ(this->client.NetErrorCode(), NET_ERROR_RECEIVE);
}

TEST_F(TcpClientTest, AReplyThatWaitsBehindABurstSurvivesALongFrame)
{
    Connect();
    Ask();
    // Small enough for one read, so the reply has arrived once the first message is delivered.
    Bytes burst = Push(1);
    // With at most 256 messages handled per call, the reply at place 602 is still queued when the
    // first value is recorded. Empty messages add nothing to the list.
    for (int empty = 0; empty < 600; ++empty)
        burst = std::move(burst) + Hex("01 00");
    peer.Write(burst + Reply(1, 2));
    ASSERT_TRUE(Receive(1));

    // Past the limit of 30, yet the reply has already arrived, so its request must not time out
    // while it waits its turn.
    clock.Advance(31);
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 2 || client.Disconnected(); }));
    EXPECT_TRUE(client.Connected());
}

TEST_F(TcpClientTest, TheReadPauseHoldsUpNeitherMessagesNorTheEnd)
{
    peer.Listen();
    // The last argument is the read pause, which the fixture's client sets to 0. Neither the first
    // message nor Disconnect may wait for it to pass.
    NetTCPClient pausing("127.0.0.1", peer.Port(), session, clock, 3'600'000);
    pausing.RegisterHandler(PushCommand, Recorder());
    pausing.Connect();
    peer.Accept();
    peer.Write(Push(1));
    EXPECT_TRUE(Eventually([&] {
        pausing.ProcessMessages();
        return !received.empty();
    }));
    pausing.Disconnect();
    // An empty result means the end of the stream, so the client has really closed the connection.
    EXPECT_EQ(peer.Read(1), Bytes());
}

TEST_F(UdpClientTest, ADatagramThatCannotBeWrittenIsASendFailure)
{
    Connect();
    // More than the 65,507 bytes that a UDP datagram can carry over IPv4, so the system refuses to
    // send it.
    client.SendRequest({5, FBEncode().addString(0, std::string(70'000, 'x'))}, nullptr, false);
    ASSERT_TRUE(PumpUntil([&] { return client.Disconnected(); }));
    EXPECT_EQ(client.NetErrorCode(), 3);
}

TYPED_TEST(ClientTest, AHandlerThatDisconnectsEndsTheBatch)
{
    this->Connect();
    this->Ask();
    int actions = 0;
    this->client.SetDisconnectedDelegate(this->Owned([&] { ++actions; }));
    this->afterMessage = [this] { this->client.Disconnect("Kicked"); };
    this->peer.Write(Push(1) + Reply(1, 2) + Push(3));
    ASSERT_TRUE(this->Receive(1));
    // Neither another pump nor a second Disconnect may deliver the rest, run the action again or
    // replace the error text.
    this->client.ProcessMessages();
    this->client.Disconnect();

    EXPECT_THAT(this->received, ElementsAre(1));
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(this->client.Disconnected());
    EXPECT_EQ(this->client.NetError(), "Kicked");
    EXPECT_FALSE(this->client.HasOutstandingReply());
}

TYPED_TEST(ClientTest, AHandlerThatThrowsCostsOnlyItsOwnMessage)
{
    this->Connect();
    this->Ask();
    this->afterMessage = [] { throw std::runtime_error("broken screen"); };
    this->peer.Write(Reply(1, 1) + Push(2));
    ASSERT_TRUE(this->Receive(2));
    EXPECT_EQ(this->errors.Take().size(), 2u);
    // The request is settled although its handler threw; otherwise it would time out later.
    EXPECT_FALSE(this->client.HasOutstandingReply());
}

TEST_F(TcpClientTest, WritesFramedRequestsAndHeartbeats)
{
    Connect();
    client.SendRequest(Upgrade(), nullptr);
    // Header 01 0C for twelve bytes, then the request's own field, an empty token under 7E, the
    // request id 1 under 7D and the command 5 under 7F.
    EXPECT_EQ(peer.Read(14), Hex("01 0C 000107 7E0700 7D0301 7F0105"));

    for (const double idle : {10.0, 25.0}) {
        clock.Advance(idle);
        client.ProcessMessages();
    }
    session.SetValue("ab");
    // Already connected, so this must not open a second link: the peer goes on reading from the
    // first.
    client.Connect();
    client.SendRequest(Upgrade(), nullptr);
    // The two clock steps together yield one heartbeat, 010101. It carries no id, yet the next
    // request has 3 instead of 2. The token set in between, 6162, is picked up without
    // reconnecting.
    EXPECT_EQ(peer.Read(21), Hex("01 03 010101  01 0E 000107 7E07026162 7D0303 7F0105"));
}

TEST_F(TcpClientTest, DeliversWhatCameBeforeACloseInMidFrame)
{
    Connect();
    peer.Write(Push(1) + Hex("01 09 7D"));
    peer.Close();
    ASSERT_TRUE(PumpUntil([&] { return client.Disconnected(); }));
    EXPECT_THAT(received, ElementsAre(1));
    EXPECT_EQ(client.NetError(), "Closed by server!");
    EXPECT_EQ(client.NetErrorCode(), 2);

    client.Disconnect();
    Connect();
    // The earlier link ended with eight bytes of a frame still due. Had they been kept as due,
    // this push would be swallowed as their continuation.
    peer.Write(Push(2));
    ASSERT_TRUE(Receive(2));
    EXPECT_EQ(client.NetErrorCode(), 0);
}

TEST_F(TcpClientTest, ARefusedConnectRunsItsActionOnDisconnect)
{
    int actions = 0;
    // The peer isn't listening, so the connect is refused. The failure shows in the flags at once,
    // but the action waits for Disconnect.
    client.Connect(Owned([&] { ++actions; }));
    ASSERT_TRUE(Eventually([&] { return client.Disconnected(); }));
    EXPECT_EQ(client.NetErrorCode(), 1);
    EXPECT_EQ(actions, 0);
    client.Disconnect();
    EXPECT_EQ(actions, 1);
}

TEST_F(TcpClientTest, ResolvesHostNames)
{
    peer.Listen();
    NetTCPClient named("localhost", peer.Port(), session, clock);
    named.Connect();
    // The peer never accepts: the system completes the handshake for a listening socket by itself.
    EXPECT_TRUE(Eventually([&] { return named.Connected(); }));
}

TEST_F(TcpClientTest, NothingQueuedReachesTheNextConnection)
{
    Connect();
    // More than the socket buffers hold, so the second request is still queued.
    client.SendRequest({5, FBEncode().addString(0, std::string(1 << 20, 'x'))}, Recorder());
    client.SendRequest(Upgrade(), Recorder());
    // One byte at the peer proves that the large request is partly written when the link is cut.
    peer.Read(1);
    client.Disconnect();
    // Sent without a link, so it is dropped, but it still uses up id 3. That is why the request
    // after the reconnect carries 7D0304.
    client.SendRequest(Upgrade(), Recorder());

    Connect();
    EXPECT_FALSE(client.HasOutstandingReply());
    client.SendRequest(Upgrade(), nullptr);
    // Runs during the final Disconnect and finds the end of the stream, so no byte followed the
    // expected 14 and the link is closed before the action runs.
    client.SetDisconnectedDelegate(Owned([&] { EXPECT_EQ(peer.Read(1), Bytes()); }));
    EXPECT_EQ(peer.Read(14), Hex("01 0C 000107 7E0700 7D0304 7F0105"));
    client.Disconnect();
}

TEST_F(TcpClientTest, AConnectThatIsGivenUpLeavesNothingBehind)
{
    peer.Stall();
    // A sanitizer starts a thread of its own along with the first one.
    std::jthread([] {}).join();
    const auto threads = CountEntries("/proc/self/task");
    const auto descriptors = CountEntries("/proc/self/fd");
    // Three descriptors above the baseline show that the connect is under way, so that giving up
    // really interrupts it.
    const auto awaitSocket = [&] {
        return Eventually([&] { return CountEntries("/proc/self/fd") >= descriptors + 3; });
    };

    // A connect that could not be interrupted would hold each of these for minutes.
    const auto start = std::chrono::steady_clock::now();
    {
        NetTCPClient destroyed("127.0.0.1", peer.Port(), session, clock);
        destroyed.Connect();
        ASSERT_TRUE(awaitSocket());
        EXPECT_FALSE(destroyed.Connected() || destroyed.Disconnected());
    }
    client.Connect();
    ASSERT_TRUE(awaitSocket());
    client.Disconnect("Gave up");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);

    // Descriptors must be back at once, while the entry of an ended thread can linger in /proc for
    // a moment and is polled.
    EXPECT_EQ(CountEntries("/proc/self/fd"), descriptors);
    EXPECT_TRUE(Eventually([&] { return CountEntries("/proc/self/task") <= threads; }));
    EXPECT_EQ(client.NetError(), "Gave up");
}

TEST_F(UdpClientTest, SendsBarePayloadsAndUncheckedRequestsMayWait)
{
    session.SetValue("ab");
    client.UpdateTokerHeader("7");
    Connect();
    client.SendRequest(Upgrade(), Recorder(), false);
    // Requests go out without a frame header, though replies come in with one. The token field
    // holds the header and the session value joined by an underscore, 7_ab.
    EXPECT_EQ(peer.ReadDatagram(), Hex("000107 7E0704375F6162 7D0301 7F0105"));

    // Far beyond the reply limit of 30, but the false passed above exempts the request from it.
    clock.Advance(1000);
    client.ProcessMessages();
    EXPECT_EQ(peer.ReadDatagram(), Hex("01"));
    // An empty datagram is legal in UDP and must not be taken for the end, as a read of zero bytes
    // is on TCP.
    peer.Write({});
    peer.Write(Reply(1, 5));
    EXPECT_TRUE(Receive(1));
}

TEST_F(UdpClientTest, APeerThatClosesInMidFrameIsAReceiveFailure)
{
    Connect();
    Ask();
    peer.Write(Push(1) + Hex("01 09 7D"));
    ASSERT_TRUE(Receive(1));
    peer.Close();
    // UDP has no close to notice. Sending to the closed port makes the system report an error on
    // the socket.
    client.SendRequest(Upgrade(), Recorder(), true);
    ASSERT_TRUE(PumpUntil([&] { return client.Disconnected(); }));

    // The unanswered requests are now overdue, but the first error must stand and not become the
    // timeout's code 4.
    clock.Advance(1000);
    client.ProcessMessages();
    EXPECT_THAT(received, ElementsAre(1));
    EXPECT_EQ(client.NetErrorCode(), 2);
}

TEST_F(UdpClientTest, AFrameWhoseRestNeverComesEndsTheLinkInsteadOfTakingLaterOnes)
{
    Connect();
    Ask();
    // The cut datagram promised a frame of 65,535 bytes: every later datagram would go into it.
    peer.Write(Push(1) + Hex("02 FFFF 7F01"));
    ASSERT_TRUE(Receive(1));
    peer.Write(Push(2));
    // Exactly 5 without the rest of the frame is tolerated, and 5.5 is not. Both lie below the
    // reply limit of 30, so the unanswered request can't be what ends the link.
    clock.Advance(5);
    client.ProcessMessages();
    EXPECT_TRUE(client.Connected());
    clock.Advance(0.5);
    client.ProcessMessages();
    EXPECT_TRUE(client.Disconnected());
    EXPECT_EQ(client.NetErrorCode(), NET_ERROR_RECEIVE);

    client.Disconnect();
    Connect();
    Ask();
    peer.Write(Push(3));
    ASSERT_TRUE(Receive(2));
    EXPECT_THAT(received, ElementsAre(1, 3));
}

TEST_F(UdpClientTest, PlainDisconnectKeepsTheFlagsAndAllowsANewConnect)
{
    Connect();
    client.Disconnect();
    // Without an error text the flag stays set, so Connected alone doesn't prove a live link. The
    // reply received below shows that the second Connect made a working one.
    EXPECT_TRUE(client.Connected());
    Connect();
    Ask();
    peer.Write(Reply(1, 5));
    EXPECT_TRUE(Receive(1));
}

} // namespace
} // namespace velmor
