/*
 * Records the application-level steps the request layer triggers, as counters and a list of
 * levels, without performing them. Only the two sign-ins answer back, and both use the same
 * Account. They call back before returning, not through a mailbox, so code under test sees the
 * result within the call itself.
 */
#pragma once

#include "state/requests/IFlow.h"

#include <optional>
#include <vector>

namespace velmor {

/// Counts what the request layer asks of the application.
struct RecordingFlow : IFlow {
    void ClientModelCreated(ClientModel&) override { ++ModelsCreated; }
    void RoleArrived() override { ++RolesArrived; }
    void LevelGained(int level) override { LevelsGained.push_back(level); }
    void ReturnToLogin() override { ++ReturnsToLogin; }
    void RequireClientUpdate() override { ++UpdatesRequired; }
    void ShowUpdateClient() override { ++UpdatesOffered; }
    // The pointer refers to Account itself, so it stays valid only while the test leaves that
    // account in place.
    void FacebookLogin(Callback<const LinkedAccount*> onDone) override { onDone(Account ? &*Account : nullptr); }
    void GGSignIn(Callback<const LinkedAccount*> onDone) override { onDone(Account ? &*Account : nullptr); }
    void FacebookLogout() override { ++FacebookLogouts; }
    void GGSignOut() override { ++GoogleSignOuts; }
    void TurnSoundOn() override { ++SoundResets; }

    /// What either sign-in gives; without one they fail.
    std::optional<LinkedAccount> Account;

    int ModelsCreated = 0;
    int RolesArrived = 0;
    // Keeps the levels in the order gained, so a test can check their sequence as well as their
    // number.
    std::vector<int> LevelsGained;
    int ReturnsToLogin = 0;
    int UpdatesRequired = 0;
    int UpdatesOffered = 0;
    int FacebookLogouts = 0;
    int GoogleSignOuts = 0;
    int SoundResets = 0;
};

} // namespace velmor
