/*
 * Runs a second client through its network alone, without a window. Each request hands in a
 * callback that stores its result in the shared outcome, and Await keeps both the server and this
 * client served until it is filled. As there is one outcome, requests have to follow one another,
 * and Join has to come before SendMail.
 */
#include "Correspondent.h"

#include "base/Format.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/Connection.h"
#include "state/requests/account/AccountResponses.h"

#include <gtest/gtest.h>

#include <chrono>

namespace velmor {

void Correspondent::Join(const std::string& name)
{
    session.SetupNetwork(server.Endpoints());
    // An answer left from before would satisfy the first Await at once.
    outcome.reset();
    session.Network().ConnectServer(Connection::ConnectTimeOut, Owned([this] { outcome = true; }),
                                    Owned([this] { outcome = false; }), {});
    ASSERT_TRUE(Await("the second client connects"));
    session.NET_Login(name, "secret", false, Owned([this](const LoginResponse& reply) { outcome = reply.Success(); }));
    ASSERT_TRUE(Await("the second client signs in"));
    session.NET_CreateRole(name, 1, Owned([this](bool created) { outcome = created; }));
    ASSERT_TRUE(Await("the second client founds a role"));
    WaitUntil([this] { return session.IsRoleLoaded; }, "the second role loads");
}

bool Correspondent::SendMail(const std::string& targetId, const std::string& title, const std::string& content)
{
    session.NET_SendMsg(targetId, title, content, Owned([this](bool sent) { outcome = sent; }));
    return Await("the second client's letter is answered");
}

void Correspondent::WaitUntil(const std::function<bool()>& condition, std::string_view what)
{
    // Its messages travel over real sockets while the game's time stands still.
    using namespace std::chrono;
    // Real time, 20 seconds of it, since a limit on the game's clock would not run out here.
    const auto deadline = steady_clock::now() + seconds(20);
    while (!condition()) {
        if (steady_clock::now() > deadline)
            throw std::runtime_error(Format("Waited in vain for {0}", what));
        server.Wait(1);
        server.Poll();
        session.UpdateNetwork();
    }
    ui.Step();
}

bool Correspondent::Await(std::string_view what)
{
    WaitUntil([this] { return outcome.has_value(); }, what);
    // Takes the answer and empties the outcome, so that the next request waits for its own.
    return *std::exchange(outcome, std::nullopt);
}

std::string Correspondent::UserIdOf(PlayerSession& player)
{
    return player.Client().IndexModel().UserId();
}

} // namespace velmor
