#pragma once

#include "data/VelmorSettings.h"
#include "sandbox/Sandbox.h"
#include "state/requests/ServerEndpoints.h"

namespace velmor {

struct TestSandboxOptions {
    /// New roles stand where today's players do, with the tutorials behind them; else they play the tutorial.
    bool SkipTutorial = false;
};

/// The sandbox on free ports, with the means to make it misbehave. Call `Poll` in every frame.
/// All of it is in this header, so that only the tests which use it link `velmor_sandbox`.
class TestSandbox : public sandbox::Sandbox {
public:
    using Change = std::function<void(sandbox::Role&)>;

    explicit TestSandbox(const Clock& clock, TestSandboxOptions options = {}) : Sandbox(clock, {})
    {
        Game().OnRequest = [this](Command command, const MsgDecode& fields) { received[command].push_back(fields); };
        WithWorld([&options](sandbox::World& world) { world.SkipTutorial = options.SkipTutorial; });
    }

    ServerEndpoints Endpoints() const { return {Host, BoundPorts().Game, Host, BoundPorts().Chat, 0}; }
    std::string WebUrl() const { return "http://" + std::string(Host) + ":" + std::to_string(BoundPorts().Web); }

    /// Points a server record of the settings at this sandbox.
    void Configure(VelmorSettings::ServerConfig& server) const
    {
        server.GameIP = server.ChatIP = Host;
        server.GamePort = BoundPorts().Game;
        server.ChatPort = BoundPorts().Chat;
        server.VerifyPurchaseURL = WebUrl() + "/purchase";
        server.PurchaseInfoURL = WebUrl() + "/packs";
        server.NewsURL = WebUrl() + "/news";
        server.ChatFilterURL = WebUrl() + "/badwords";
    }

    void ConfigureSettings() const
    {
        for (auto& server : VelmorSettings::Instance().ServerConfigs)
            Configure(server.Info);
    }

    // Each of these meets the next request of the game server. `Game().Inject` can wait for one command.
    void RefuseNext(int status = 1, const std::string& text = "Refused.", bool disconnect = false)
    {
        Game().Inject({.Refuse = sandbox::Refusal(sandbox::Status{status}, text), .Disconnect = disconnect});
    }
    void DelayNext(double seconds) { Game().Inject({.DelaySeconds = seconds}); }
    void DropNext() { Game().Inject({.DropReply = true}); }
    /// The next such request takes effect, and its reply carries `fields` instead of what the sandbox worked out.
    void ReplyNextWith(Command command, const FBEncode& fields)
    {
        Game().Inject({.Only = command, .ReplyFields = fields});
    }
    void DropLinkAtNext() { Game().Inject({.DropLink = true}); }

    void DropLinks() { Game().DropLinks(); }
    /// While this holds, waiting for a reply without moving the clock would never end.
    bool IsHoldingReply() { return Game().IsHoldingReply(); }

    /// The fields of every such request so far.
    std::vector<MsgDecode> Received(Command command) { return received[command]; }
    void Push(Command command, const FBEncode& fields = {}) { Game().Push(command, fields); }
    void Notice(const std::string& text, int color = 0, int count = 1)
    {
        Chat().Push(ChatCommand::SystemNotice, FBEncode().addString(0, text).addInt(1, color).addInt(2, count));
    }

    /// Changes the role of the newest account, and syncs it.
    void Edit(const Change& change)
    {
        std::string userId;
        WithWorld([&](sandbox::World& all) { userId = all.Accounts.empty() ? "" : all.Accounts.back().UserId; });
        EditRole(userId, change);
    }
    /// Changes every role that is made from now on, before its client sees it.
    void EditNewRoles(const Change& change)
    {
        WithWorld([&](sandbox::World& all) { all.OnRoleCreated = change; });
    }
    void ExpireSessions()
    {
        WithWorld([](sandbox::World& all) {
            for (sandbox::Account& account : all.Accounts)
                account.Session.clear();
        });
    }

private:
    static constexpr const char* Host = "127.0.0.1";

    std::map<Command, std::vector<MsgDecode>> received;
};

} // namespace velmor
