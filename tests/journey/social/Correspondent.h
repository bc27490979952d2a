#pragma once

#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "state/PlayerSession.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingFlow.h"
#include "support/TestSandbox.h"
#include "support/ui/UiDriver.h"

#include <string>

namespace velmor {

/// A second player on a client without a window, beside the journey's own: it joins the realm and sends what its
/// player would. Its network runs in the journey's frames. It joins while the journey's client is at the login screen:
/// the server founds its role from the tables that the client loaded, and the journey waits for the replies of the
/// server's newest link, which must be the client's.
class Correspondent : public Owner {
public:
    Correspondent(const Clock& clock, TestSandbox& server, UiDriver& ui)
        : session(clock, stored, secrets, dialogs, flow), server(server), ui(ui)
    {
    }

    /// Signs up and founds a role; waits until it has loaded.
    void Join(const std::string& name);
    /// Sends and waits for the answer; false for a refusal.
    bool SendMail(const std::string& targetId, const std::string& title, const std::string& content);
    /// Until the condition holds for this client, its network read in every frame.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);

    std::string UserId() { return UserIdOf(session); }
    ClientModel& Client() { return session.Client(); }

private:
    static std::string UserIdOf(PlayerSession& player);
    bool Await(std::string_view what);

    Preferences stored;
    ProtectedStore secrets;
    RecordingDialogs dialogs;
    RecordingFlow flow;
    PlayerSession session;
    TestSandbox& server;
    UiDriver& ui;
    std::optional<bool> outcome;
};

} // namespace velmor
