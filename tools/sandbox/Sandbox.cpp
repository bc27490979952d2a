/*
 * Ties the three servers to one world and guards that world with its lock. The owner's loop calls
 * Wait and then Poll, which serves game and chat; the web server is started and stopped here but
 * not polled.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/world/Progress.h"

#include <poll.h>

namespace velmor::sandbox {

Sandbox::Sandbox(const Clock& clock, Ports wanted) : ports(wanted), world(clock), game(world), chat(world), web(world)
{
    Start();
}

void Sandbox::Poll()
{
    const std::scoped_lock lock(world.Lock);
    game.Poll();
    chat.Poll();
}

void Sandbox::Wait(int milliseconds) const
{
    // Only descriptors are read, without the world's lock, so a long sleep here does not block
    // WithWorld.
    std::vector<pollfd> watched{{chat.Descriptor(), POLLIN, 0}};
    for (const int descriptor : game.Descriptors())
        watched.push_back({descriptor, POLLIN, 0});
    poll(watched.data(), watched.size(), milliseconds);
}

void Sandbox::Stop()
{
    game.Stop();
    chat.Stop();
    web.Stop();
}

void Sandbox::Start()
{
    game.Start(ports.Game);
    chat.Start(ports.Chat);
    web.Start(ports.Web);
}

void Sandbox::WithWorld(const std::function<void(World&)>& work)
{
    const std::scoped_lock lock(world.Lock);
    work(world);
}

void Sandbox::EditRole(const std::string& userId, const std::function<void(Role&)>& change)
{
    const std::scoped_lock lock(world.Lock);
    Account* account = world.FindUser(userId);
    if (!account || !account->Role)
        throw std::invalid_argument("The sandbox has no role for user " + userId);
    // Settle sees the role before the change and FinishTimers sees it after, so keep this order.
    // If the change throws, Revision stays as it was.
    Settle(*account->Role, world.Now());
    change(*account->Role);
    FinishTimers(*account->Role, world.Now());
    ++account->Revision;
}

} // namespace velmor::sandbox
