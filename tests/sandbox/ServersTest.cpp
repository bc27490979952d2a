/*
 * Tests the servers from outside the normal client path: raw sockets with malformed bytes, ports
 * already in use, purchases posted over HTTP, and the separate sandbox program started as a child
 * process. Most tests use the fixture's in-process server; the program tests read the child's
 * output to learn its process id and ports, and stop it with SIGTERM.
 */
#include "SandboxPlayer.h"
#include "base/Format.h"
#include "engine/resources/Resources.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/Session.h"
#include "framework/net/transport/Socket.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/Connection.h"
#include "state/requests/ServerEndpoints.h"

#include <csignal>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

namespace velmor {

namespace {

using testing::HasSubstr;
using Servers = SandboxTest;

TEST_F(Servers, RubbishCostsOnlyItsSenderTheConnection)
{
    Join();
    // Counts the game server's open descriptors, so a link gained or lost shows as a difference of
    // one.
    const auto links = [&] { return server.Game().Descriptors().size(); };
    const size_t before = links();
    const Bytes heartbeat{1, 3, 1, 1, 1};
    for (const Bytes& rubbish : {Bytes{'G', 'E', 'T', ' ', '/'}, Bytes{1, 3, 0xFF, 0xFF, 0xFF}, Bytes{1, 0}}) {
        Socket game(Transport::Tcp, {}), chat(Transport::Udp, {});
        game.Connect("127.0.0.1", server.BoundPorts().Game);
        chat.Connect("127.0.0.1", server.BoundPorts().Chat);
        game.Write(heartbeat);
        chat.Write(rubbish);
        // The change is empty, but `Edit` still makes a guild fetch. That runs the frames in which
        // the server takes in the raw bytes, and shows that the player's own link still works.
        Edit([](sandbox::Role&) {});
        EXPECT_EQ(links(), before + 1);
        EXPECT_FALSE(game.DataAvailable());
        // The same bytes now go over the game link, which the server must close, bringing the
        // count back to where it began.
        game.Write(rubbish);
        Until([&] { return links() == before; });
    }
    // The one role creation is the player's own from `Join`; the raw sockets added none.
    EXPECT_EQ(server.Received(Command::CreateRole).size(), 1u);
    Session().NET_TakePopSupport(Capital, Reply());
    EXPECT_TRUE(Outcome());
}

TEST_F(Servers, APortInUseIsNamed)
{
    const sandbox::Ports& taken = server.BoundPorts();
    // Each case sets a single port to one already bound, so the message can name only that server.
    const std::pair<sandbox::Ports, std::string> cases[] = {
        {{.Game = taken.Game}, "game server cannot use port " + std::to_string(taken.Game)},
        {{.Chat = taken.Chat}, "chat server cannot use port " + std::to_string(taken.Chat)},
        {{.Web = taken.Web}, "web server cannot use port " + std::to_string(taken.Web)},
    };
    for (const auto& [ports, text] : cases) {
        const auto start = [&] { sandbox::Sandbox second(services.Clock(), ports); };
        EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr(text)));
    }
}

TEST_F(Servers, APurchaseIsCreditedOnceAndOnlyWithTheSession)
{
    Join();
    const int64_t cash = Game().Cash();
    httplib::Client web(server.WebUrl());
    const auto verify = [&](const std::string& session) {
        // Doubled braces come out of `Format` as single ones. The receipt is itself JSON inside a
        // JSON string, hence its escaped quotes.
        const std::string body =
            Format(R"({{"userID":"{0}","sessionID":"{1}","receipt":"{{\"productId\":\"pack_medium\"}}"}})",
                   Client().IndexModel().UserId(), session);
        const auto reply = web.Post("/purchase/google_transaction/?ApiName=tran_apply2", body, "application/json");
        // A failed connection gives an empty text, which fails the match instead of dereferencing
        // a missing reply.
        return reply ? reply->body : "";
    };
    const std::string session = Session().Network().NetSession().Value();
    EXPECT_THAT(verify("forged"), HasSubstr(R"("code":1)"));
    EXPECT_THAT(verify(session), HasSubstr(R"("code":0)"));
    EXPECT_THAT(verify(session), HasSubstr(R"("code":3)"));
    // The credit reaches the client over the game link, not in the HTTP reply, so frames must run
    // first. The total then shows that one of the three posts was credited, for 550.
    Until([&] { return Game().Cash() != cash; });
    EXPECT_EQ(Game().Cash(), cash + 550);
}

TEST(SandboxProgram, StopsCleanlyOnSigterm)
{
    // The shell prints its process id and then becomes the program.
    const std::string command = "echo $$; exec '" + Resources::DefaultShareFolder() +
                                "/../../bin/velmor-sandbox' --game-port 0 --chat-port 0 --web-port 0";
    // `exec` keeps the shell's process id, so the printed number is the program's own and the
    // signal reaches it directly.
    FILE* output = popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::array<char, 200> line{};
    ASSERT_NE(fgets(line.data(), line.size(), output), nullptr);
    const pid_t process = std::stoi(line.data());
    // The program must report that it is listening before the signal is sent; otherwise the test
    // would hit it while still starting.
    EXPECT_NE(fgets(line.data(), line.size(), output), nullptr);
    EXPECT_THAT(line.data(), HasSubstr("Listening"));
    kill(process, SIGTERM);
    // `pclose` returns the wait status, and 0 means a normal exit with code 0. Death by the signal
    // itself would give another value.
    EXPECT_EQ(pclose(output), 0);
}

/// The program on free ports, stopped when the test ends, however it ends.
struct RunningProgram {
    RunningProgram()
    {
        const std::string command = "echo $$; exec '" + Resources::DefaultShareFolder() +
                                    "/../../bin/velmor-sandbox' --game-port 0 --chat-port 0 --web-port 0";
        output = popen(command.c_str(), "r");
        std::array<char, 200> line{};
        if (!output || !fgets(line.data(), line.size(), output))
            throw std::runtime_error("The program did not start");
        process = std::stoi(line.data());
        // Both ports must be parsed from the line, as they are chosen at start and known from
        // nowhere else.
        if (!fgets(line.data(), line.size(), output) ||
            std::sscanf(line.data(), "Listening on 127.0.0.1: game %hu, chat %hu", &Endpoints.GameServerPort,
                        &Endpoints.ChatServerPort) != 2)
            throw std::runtime_error("The program named no ports");
    }
    ~RunningProgram()
    {
        // The signal goes first, because `pclose` waits for the process to end.
        kill(process, SIGTERM);
        pclose(output);
    }

    ServerEndpoints Endpoints{"127.0.0.1", 0, "127.0.0.1", 0, 0};
    FILE* output = nullptr;
    pid_t process = 0;
};

// The program has resources but no services, and its handlers share the client's limits.
TEST_F(Servers, TheProgramBlocksAPlayerAndKeepsTheConnection)
{
    const RunningProgram program;
    // Done by hand and not with `Connect`, which would link the player to the fixture's own
    // server.
    SandboxPlayer& player = players.emplace_back(services.Clock());
    player.Session.SetupNetwork(program.Endpoints);
    outcome.reset();
    player.Session.Network().ConnectServer(Connection::ConnectTimeOut, Owned([this] { outcome = true; }), {}, {});
    Until([&] { return outcome.has_value(); });
    EXPECT_TRUE(LogIn(player, "Blocker"));
    player.Session.NET_CreateRole("Blocker", 1, Reply());
    // Works without naming the player, since this is the first and only one in the list.
    EXPECT_TRUE(Outcome()) << error;
    player.Session.NET_UpdateBlacklist("901", true, Reply());
    EXPECT_TRUE(Outcome()) << error;
    EXPECT_FALSE(player.Session.Network().NetClient().Disconnected());
    EXPECT_EQ(player.Session.Client().CommunicationData().BlockedCount(), 1);
}

} // namespace

} // namespace velmor
