/*
 * Runs the game protocol over TCP for the connected clients, driven by repeated calls to Poll.
 * Each pass accepts connections, serves the messages that arrived, queues the news of each link's
 * role and flushes. Serve settles the role, applies at most one injected fault and calls Run,
 * which checks the session and hands ordinary commands to RunHandler. What changed in a role
 * travels as sync data taken from the link's Sync, and the account's Revision tells its links when
 * a push is due.
 */
#include "sandbox/servers/GameServer.h"

#include "base/Format.h"
#include "engine/core/Log.h"
#include "framework/net/NetMessage.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/handlers/Login.h"
#include "sandbox/servers/Wire.h"
#include "sandbox/sync/RoleView.h"
#include "sandbox/world/Progress.h"

#include <sys/socket.h>

namespace velmor::sandbox {

namespace {

/// Three bytes of 1, with no envelope: they read as one field.
bool IsHeartbeat(const MsgDecode& message)
{
    return message.Fields().size() == 1 && message.getInt(1) == 1;
}

bool LoadsRole(Command command)
{
    return command == Command::Login || command == Command::CreateRole;
}

bool HasRole(const GameLink& link)
{
    return link.Player && link.Player->Role;
}

FBEncode WithChanges(GameLink& link, FBEncode fields)
{
    if (HasRole(link))
        fields.addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, link.Sync.Changes(*link.Player->Role));
    return fields;
}

} // namespace

void GameServer::Start(uint16_t& port)
{
    listener = BindLoopback(SOCK_STREAM, port, "game");
}

void GameServer::Stop()
{
    listener = {};
    DropLinks();
}

void GameServer::Poll()
{
    // Linux does not hand the listener's non-blocking flag down to accepted sockets, so it is
    // asked for here; without it one idle client would stall the others.
    for (int accepted; (accepted = accept4(listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
        links.emplace_back(FileDescriptor(accepted));

    for (GameLink& link : links) {
        const bool served = Guarded("sandbox game server", [&] {
            for (const MsgDecode& message : link.Read()) {
                // The read itself or an earlier message of the same batch may have closed the
                // link; what is left is then skipped.
                if (link.IsOpen() && !IsHeartbeat(message))
                    Serve(link, message);
            }
            SendNews(link);
        });
        // Runs even after a failure, so that replies queued before it can still leave ahead of the
        // close.
        link.Flush(world.Time().RealTime());
        if (!served)
            link.Close();
    }
    links.remove_if([](const GameLink& link) { return !link.IsOpen(); });
}

std::vector<int> GameServer::Descriptors() const
{
    std::vector<int> descriptors{listener.Get()};
    for (const GameLink& link : links)
        descriptors.push_back(link.Descriptor());
    return descriptors;
}

void GameServer::Push(Command command, const FBEncode& fields)
{
    for (GameLink& link : links)
        link.Queue(PushFrame(static_cast<int>(command), fields));
}

std::optional<size_t> GameServer::MessagesSent() const
{
    return links.empty() ? std::nullopt : std::optional(links.back().MessagesSent());
}

bool GameServer::IsHoldingReply() const
{
    return std::ranges::any_of(
        links, [this](const GameLink& link) { return link.OwesReply || link.IsHolding(world.Time().RealTime()); });
}

void GameServer::Serve(GameLink& link, const MsgDecode& request)
{
    const Command command{request.getInt(NetMessage::PROP_HEADER_CMD)};
    if (static_cast<int>(command) <= 0) {
        link.Close();
        return;
    }
    if (OnRequest)
        OnRequest(command, request);
    // RunHandler takes the request's time from SettledAt, so the role has to be settled first.
    if (HasRole(link))
        Settle(*link.Player->Role, world.Now());

    const Fault fault = TakeFault(command);
    Bytes reply;
    bool sendsRole = false;
    try {
        // Thrown before Run, so an injected refusal runs no part of the request, whereas
        // ReplyFields replaces the answer of one that did run.
        if (fault.Refuse)
            throw *fault.Refuse;
        FBEncode fields = Run(link, command, request);
        if (fault.ReplyFields)
            fields = *fault.ReplyFields;
        // Read after Run, since a login sets the link's player only there. Such a reply has no
        // sync data, because SendRole loads the role right behind it.
        sendsRole = LoadsRole(command) && HasRole(link);
        reply = ReplyFrame(request, LoadsRole(command) ? std::move(fields) : WithChanges(link, std::move(fields)));
    } catch (const Refusal& refusal) {
        // A refusal still carries changes, as settling may have altered the role.
        const auto fields = FBEncode().addBoolean(NetMessage::PROP_HEADER_IS_DISCONNECT, fault.Disconnect);
        reply = RefusalFrame(request, refusal, WithChanges(link, fields));
    }

    if (fault.DropLink) {
        link.Close();
    } else if (fault.DropReply) {
        link.OwesReply = true;
    } else {
        // With a delay of 2 at real time 10 the reply waits until 12, and so does each frame
        // queued after it, the role's pushes included.
        link.Queue(std::move(reply), world.Time().RealTime() + fault.DelaySeconds);
        if (sendsRole)
            SendRole(link);
    }
}

Fault GameServer::TakeFault(Command command)
{
    // The first match in order of injection is used up. A fault without Only falls back to the
    // command itself and so matches: with one for CreateRole ahead of one for any command, a Login
    // takes the second and leaves the first.
    const auto found =
        std::ranges::find_if(faults, [&](const Fault& fault) { return fault.Only.value_or(command) == command; });
    if (found == faults.end())
        return {};
    Fault fault = std::move(*found);
    faults.erase(found);
    return fault;
}

FBEncode GameServer::Run(GameLink& link, Command command, const MsgDecode& request)
{
    if (command == Command::Login) {
        link.Player = &LogIn(world, request);
        return LoginReply(world, *link.Player);
    }
    Require(link.Player && link.Player->Session == request.getString(NetMessage::PROP_HEADER_SESSION),
            "Your session has expired.", Status::NotLoggedIn);
    // Comes before the role check, being the one command besides Login that works without a role.
    if (command == Command::CreateRole) {
        world.CreateRole(*link.Player, request.getString(0), request.getInt(1));
        return FBEncode().addString(0, link.Player->Role->Name).addInt(1, link.Player->Role->Kingdom);
    }
    Require(HasRole(link), "Create a role first.", Status::NotLoggedIn);
    return RunHandler(*link.Player, command, request);
}

FBEncode GameServer::RunHandler(Account& account, Command command, const MsgDecode& request)
{
    const Handler handler = FindHandler(command);
    Require(handler != nullptr, Format("The sandbox does not handle command {0} yet.", static_cast<int>(command)),
            Status::NotImplemented);

    // The handler works on a copy, so a refusal at any point leaves the role as it was.
    Role role = *account.Role;
    const int64_t now = role.SettledAt;
    // Made from the account's own role, which stays as it arrived while the handler works on the copy.
    std::optional<RoleView> view;
    const Role& arriving = *account.Role;
    FBEncode reply;
    Call call{request,
              world,
              account,
              role,
              now,
              reply,
              [&]() -> const ClientModel& {
                  // Built on the first call and kept, so handlers that never ask for the client's
                  // view do not pay for it.
                  if (!view)
                      view.emplace(arriving, now);
                  return view->Client();
              },
              command};
    handler(call);
    FinishTimers(role, now);
    // A handler that cleared the account's role must not have it brought back by the copy.
    if (account.Role)
        account.Role = std::move(role);
    return reply;
}

void GameServer::SendRole(GameLink& link)
{
    constexpr int SiegeOwnerFlag = 1;
    constexpr int SiegeOwnerGuild = 2;
    Settle(*link.Player->Role, world.Now());
    // A fresh Sync remembers nothing sent earlier, so this load does not depend on what the link
    // received before.
    link.Sync = {};
    link.Queue(PushFrame(static_cast<int>(Command::RoleLoad), WithChanges(link, {})));
    link.Queue(PushFrame(static_cast<int>(Command::RoleLoadEnd),
                         FBEncode()
                             .addInt(SiegeOwnerFlag, SiegeHolderIcon(*link.Player->Role))
                             .addInt(SiegeOwnerGuild, SiegeHolderGuild(*link.Player->Role))));
}

/// The role's own push is the one that brings sync data and does nothing else.
void GameServer::SendNews(GameLink& link)
{
    if (!link.IsOpen() || !HasRole(link))
        return;
    Role& role = *link.Player->Role;
    // Settling waits until an event is due. Raising Revision instead of pushing here lets each
    // link of the account notice through its own SeenRevision.
    if (world.Now() >= NextEventAt(role)) {
        Settle(role, world.Now());
        ++link.Player->Revision;
    }
    // The season's push carries no sync data: what a round paid the player comes with the role's own push.
    const std::optional<FBEncode> arena = TakeArenaPush(role, world.Now());
    if (arena)
        ++link.Player->Revision;
    // Stores the new revision and compares the old: SeenRevision 4 against Revision 6 gives one
    // push, however many changes lie between, and the next pass gives none.
    if (std::exchange(link.SeenRevision, link.Player->Revision) != link.Player->Revision)
        link.Queue(PushFrame(static_cast<int>(Command::RoleLoad), WithChanges(link, {})));
    if (const std::optional<FBEncode> guild = TakeGuildPush(world, role, world.Now()))
        link.Queue(PushFrame(static_cast<int>(Command::GuildData), WithChanges(link, *guild)));
    if (arena)
        link.Queue(PushFrame(static_cast<int>(Command::ArenaData), *arena));
    if (const std::optional<FBEncode> matches = TakeMatchesPush(role, world.Now()))
        link.Queue(PushFrame(static_cast<int>(Command::TdcMatches), WithChanges(link, *matches)));
    // The maps' own pushes carry no sync data; what they changed of the player follows as the role's push.
    auto wars = TakeWarMapPushes(role, world.Now());
    for (auto& push : TakeSiegePushes(role, world.Now()))
        wars.push_back(std::move(push));
    for (const auto& [command, fields] : wars)
        link.Queue(PushFrame(static_cast<int>(command), fields));
    if (!wars.empty())
        link.Queue(PushFrame(static_cast<int>(Command::RoleLoad), WithChanges(link, {})));
}

} // namespace velmor::sandbox
