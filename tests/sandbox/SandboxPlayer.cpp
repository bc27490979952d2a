/*
 * Runs clients and sandbox server together in one test thread. Nothing moves between them except
 * inside `Until`, which polls the server and then updates each session. `Reply` and `Outcome`
 * share `outcome` and `error`, so only one request can be awaited at a time.
 */
#include "SandboxPlayer.h"

#include "engine/core/Time.h"
#include "state/requests/Connection.h"
#include "state/requests/account/AccountResponses.h"
#include "state/requests/chat/ChatService.h"

#include <chrono>
#include <thread>

namespace velmor {

SandboxPlayer& SandboxTest::Connect()
{
    // The list keeps its elements in place, so this reference stays valid when more players
    // connect.
    SandboxPlayer& who = players.emplace_back(services.Clock());
    who.Session.SetupNetwork(server.Endpoints());
    outcome.reset();
    who.Session.Network().ConnectServer(Connection::ConnectTimeOut, Owned([this] { outcome = true; }), {}, {});
    Until([&] { return outcome.has_value(); });
    return who;
}

bool SandboxTest::LogIn(SandboxPlayer& who, const std::string& name, const std::string& password)
{
    outcome.reset();
    who.Session.NET_Login(name, password, false,
                          Owned([this](const LoginResponse& reply) { outcome = reply.Success(); }));
    return Outcome(who);
}

SandboxPlayer& SandboxTest::Join(const std::string& name, int kingdom)
{
    SandboxPlayer& who = Connect();
    EXPECT_TRUE(LogIn(who, name));
    who.Session.NET_CreateRole(name, kingdom, Reply());
    EXPECT_TRUE(Outcome(who)) << error;
    Until([&] { return who.Session.IsRoleLoaded && !who.Session.Chat().GuildChatHistory().empty(); });
    return who;
}

// The limit is 20 seconds of real time, as game time stands still here. The condition is tested
// before each frame, so one that already holds costs none.
void SandboxTest::Until(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(20);
    while (!condition()) {
        if (steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain");
        server.Wait(1);
        server.Poll();
        for (SandboxPlayer& who : players)
            who.Session.UpdateNetwork();
    }
}

void SandboxTest::Pass(double seconds)
{
    // Both clocks must move by the same amount. No frame runs here; the effects show in the next
    // `Until`.
    services.Clock().Advance(seconds);
    Time::BeginFrame(seconds);
}

void SandboxTest::Edit(const TestSandbox::Change& change)
{
    server.Edit(change);
    AwaitSync();
}

/// Messages arrive in order, so whatever was sent before this reply has been applied.
void SandboxTest::AwaitSync()
{
    Session().NET_FetchGuildData(Reply());
    ASSERT_TRUE(Outcome());
}

Callback<bool> SandboxTest::Reply()
{
    outcome.reset();
    return Owned([this](bool success) { outcome = success; });
}

bool SandboxTest::Outcome()
{
    return Outcome(Me());
}

bool SandboxTest::Outcome(SandboxPlayer& who)
{
    error.clear();
    // Errors are collected before the outcome is tested, so a refusal's text is in `error` even
    // when both arrive in the same frame.
    Until([&] {
        if (!who.Dialogs.ServerErrors.empty())
            error = who.Dialogs.ConfirmServerError().Message;
        return outcome.has_value();
    });
    return *outcome;
}

} // namespace velmor
