#pragma once

#include "base/Callback.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "support/ErrorWatch.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingFlow.h"
#include "support/SampleRealm.h"
#include "support/TestSandbox.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace velmor {

/// A client without a window.
struct SandboxPlayer {
    explicit SandboxPlayer(const Clock& clock) : Session(clock, Stored, Secrets, Dialogs, Flow) {}

    Preferences Stored;
    ProtectedStore Secrets;
    RecordingDialogs Dialogs;
    RecordingFlow Flow;
    PlayerSession Session;
};

/// Real sessions against the sandbox, over real sockets. Game time stands still until `Pass`.
class SandboxTest : public testing::Test, protected Owner {
protected:
    static constexpr int Capital = 1;

    SandboxPlayer& Connect();
    bool LogIn(SandboxPlayer& who, const std::string& name, const std::string& password = "secret");
    /// Logs in, creates a role and waits for it and for the chat.
    SandboxPlayer& Join(const std::string& name = "Aldric", int kingdom = 1);

    /// Runs frames until the condition holds. Throws when it does not come about.
    void Until(const std::function<bool()>& condition);
    void Pass(double seconds);
    void Edit(const TestSandbox::Change& change);

    /// The callback for a request, whose outcome `Outcome` waits for. A refusal's text goes to `error`.
    Callback<bool> Reply();
    bool Outcome();

    SandboxPlayer& Me() { return players.front(); }
    PlayerSession& Session() { return Me().Session; }
    ClientModel& Client() { return Session().Client(); }
    GameModel& Game() { return Client().GameModel(); }

    ErrorWatch errors;
    TestServices services;
    SampleRealm realm;
    TestSandbox server{services.Clock(), {.SkipTutorial = true}};
    std::list<SandboxPlayer> players;
    std::optional<bool> outcome;
    std::string error;

private:
    bool Outcome(SandboxPlayer& who);
    void AwaitSync();
};

} // namespace velmor
