#pragma once

#include "sandbox/servers/ChatServer.h"
#include "sandbox/servers/GameServer.h"
#include "sandbox/servers/WebServer.h"
#include "sandbox/world/World.h"

namespace velmor::sandbox {

/// 0 takes a free port.
struct Ports {
    uint16_t Game = 0;
    uint16_t Chat = 0;
    uint16_t Web = 0;
};

/// The game, chat and web servers of one world. docs/sandbox.md is the guide.
///
/// Game and chat work only inside `Poll`, so they can share the design tables with a client on the same thread.
class Sandbox {
public:
    /// Starts serving. Throws when a port cannot be had.
    Sandbox(const Clock& clock, Ports wanted);

    /// Answers what has arrived and runs the timers. It never blocks.
    void Poll();
    /// Sleeps until there may be something to answer, or for that long.
    void Wait(int milliseconds) const;

    /// The world and the ports outlast a stop.
    void Stop();
    void Start();
    void StopChat() { chat.Stop(); }
    void StartChat() { chat.Start(ports.Chat); }

    const Ports& BoundPorts() const { return ports; }
    GameServer& Game() { return game; }
    ChatServer& Chat() { return chat; }

    /// Runs `work` on the world, safe from the web server's threads.
    void WithWorld(const std::function<void(World&)>& work);
    /// Changes a player's role, and tells their client at the next `Poll`. Throws for a user without a role.
    void EditRole(const std::string& userId, const std::function<void(Role&)>& change);

private:
    Ports ports;
    World world;
    GameServer game;
    ChatServer chat;
    WebServer web;
};

} // namespace velmor::sandbox
