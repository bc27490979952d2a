/*
 * Runs a real player session against loopback sockets whose far end is the test itself. A server
 * message is written together with a marker message, and the client is then updated on the test's
 * own thread until the marker's handler has set a shared flag, so the test can check the outcome
 * without a race. In the constructor the listening port must exist before the network is set up,
 * and the marker handler must be registered before the first message is delivered.
 */
#include "state/requests/WiredPlayer.h"

#include "data/VelmorSettings.h"
#include "engine/core/Time.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/NetUDPClient.h"
#include "framework/net/NetworkSend.h"
#include "state/requests/Connection.h"
#include "state/requests/ServerEndpoints.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace velmor {

namespace {

// Pushed behind each message, so that the test knows when that has been handled.
constexpr int MarkerCommand = 999;

void Write(LoopbackPeer& peer, int cmd, int64_t id, FBEncode message)
{
    message.addInt(NetMessage::PROP_HEADER_CMD, cmd).addLong(NetMessage::PROP_HEADER_ID, id);
    Bytes bytes = NetworkSend::CreateSendBytes(message.toByteArray());
    const Bytes marker =
        NetworkSend::CreateSendBytes(FBEncode().addInt(NetMessage::PROP_HEADER_CMD, MarkerCommand).toByteArray());
    // Both frames go out in one write, so a datagram carries the marker along with the message
    // instead of in a packet that could arrive separately.
    bytes.insert(bytes.end(), marker.begin(), marker.end());
    peer.Write(bytes);
}

template <class Received>
Received Parse(const Bytes& payload)
{
    MsgDecode decoded;
    decoded.decode(payload);
    const NetMessage envelope(decoded);
    // The last match is taken, as the same two bytes may also occur inside an earlier field.
    // Without a match the range is empty at the end of the payload, and the whole payload is kept.
    const auto sessionField = std::ranges::find_end(payload, Hex("7E 07"));
    return {envelope.MsgCmd, envelope.ResponseId, Bytes(payload.begin(), sessionField.begin())};
}

} // namespace

WiredPlayer::WiredPlayer()
    : player(services.Clock(), services->Preferences(), services->ProtectedStore(), dialogs, flow)
{
    Time::Reset();
    VelmorSettings::Reset();
    VelmorSettings::SetDeviceID("d");
    VelmorSettings::Instance().PVPOpponentsPerPage = 5;
    game.Listen();
    player.SetupNetwork({"127.0.0.1", game.Port(), "127.0.0.1", chat.Port(), 0});

    auto marker = MakeRef<MessageHandler<MsgReceiveResponse>>();
    marker->onHandleMsg = Owned([this](Ref<MsgReceiveResponse>) { markerSeen = true; });
    player.Network().NetClient().RegisterHandler(MarkerCommand, marker);
    player.Network().NetChatClient().RegisterHandler(MarkerCommand, marker);

    Connect();
    Sync(SyncElement(ClientModel::PROP_INDEX).addString(1, "me"));
}

WiredPlayer::~WiredPlayer()
{
    VelmorSettings::Reset();
}

FBEncode WiredPlayer::Ok(FBEncode fields)
{
    return fields.addInt(NetMessage::PROP_HEADER_STATUS, 0);
}

FBEncode WiredPlayer::Refused(int status, bool disconnect)
{
    return FBEncode()
        .addInt(NetMessage::PROP_HEADER_STATUS, status)
        .addBoolean(NetMessage::PROP_HEADER_IS_DISCONNECT, disconnect);
}

FBEncode WiredPlayer::WithSync(const FBEncode& element)
{
    return FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, {element});
}

FBEncode WiredPlayer::CashElement(int64_t cash)
{
    return SyncElement(ClientModel::PROP_GAME).addLong(5, cash);
}

WiredPlayer::Received WiredPlayer::NextRequest()
{
    size_t length = 0;
    // The first byte tells how many length bytes follow, highest first: 02 01 2C gives 1 << 8 |
    // 0x2C, a payload of 300 bytes.
    for (const uint8_t byte : game.Read(game.Read(1).at(0)))
        length = length << 8 | byte;
    return Parse<Received>(game.Read(length));
}

WiredPlayer::Received WiredPlayer::NextChatRequest()
{
    return Parse<Received>(chat.ReadDatagram());
}

void WiredPlayer::ExpectNothingSent()
{
    // TCP keeps the order, so anything sent earlier would be read here instead of the marker and
    // fail the check. The marker request itself is consumed.
    player.Network().NetClient().SendRequest(Request(MarkerCommand, FBEncode()), nullptr);
    EXPECT_EQ(NextRequest().Cmd, MarkerCommand);
}

void WiredPlayer::Answer(const Received& request, FBEncode message)
{
    Deliver(game, request, std::move(message));
}

void WiredPlayer::AnswerChat(const Received& request, FBEncode message)
{
    Deliver(chat, request, std::move(message));
}

void WiredPlayer::Deliver(LoopbackPeer& peer, const Received& request, FBEncode message)
{
    // Cleared before writing, or the marker of the previous delivery would end the wait at once.
    markerSeen = false;
    Write(peer, request.Cmd, request.Id, std::move(message));
    // A message can make the client disconnect before it gets to the marker, so that ends the wait
    // too.
    UpdateUntil([this] { return markerSeen || player.Network().NetClient().Disconnected(); });
}

void WiredPlayer::Connect()
{
    player.Network().ConnectServer(Connection::ConnectTimeOut, {}, {}, {});
    UpdateUntil([this] { return !player.Network().IsConnecting(); });
    // The system completes the handshake for a listening socket, so the client can finish
    // connecting before this accept.
    game.Accept();
}

WiredPlayer::Received WiredPlayer::LoadRole()
{
    Push(68, Ok(WithSync(SyncElement(ClientModel::PROP_INDEX).addInt(9, 1))));
    UpdateUntil([this] { return !player.Network().IsConnecting(); });
    return NextChatRequest();
}

void WiredPlayer::Sync(const FBEncode& element)
{
    player.SyncClientModel(MsgDecode(element));
}

void WiredPlayer::Advance(double seconds)
{
    services.Clock().Advance(seconds);
    Time::BeginFrame(seconds);
    player.UpdateNetwork();
}

void WiredPlayer::UpdateUntil(const std::function<bool()>& done)
{
    // Real time, because the test clock stands still in this loop. A condition that never comes
    // true fails the test after 20 seconds instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("The session never got there");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        player.UpdateNetwork();
    }
}

} // namespace velmor
