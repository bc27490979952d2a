#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <cstdint>

namespace velmor {

/// A match of the day: when it starts and how many have joined, the player's own in green.
class DovavOzuTimeRow final : public Controller {
public:
    void Show(int matchId, int num, std::int64_t startAt, int myMatchId);

private:
    Label time{this, "time"};
    Label numMembers{this, "numMembers"};
};

/// The day's DovavOzu matches: the player sets up a war force, registers for a match and enters it while it runs.
/// The earliest match of the list is never shown.
class DovavOzuWarUI final : public DialogController {
public:
    void Show();
    void Refresh();
    void RefreshForces();
    void OnUIRefresh() override;

    /// Enters the player's match, or leads to registering.
    void ShowRegister();
    void SetupWarForce();

    int JoinedRoomIdx() const { return joinedRoomIdx; }
    bool NeedUpdate() const { return needUpdate; }

private:
    void OpenPicker();

    List<DovavOzuTimeRow> warMatches{this, "warMatches"};
    Button btnRegister{this, "btnRegister", &DovavOzuWarUI::ShowRegister};
    Label actionName{this, "actionName"};
    Button buttonForces{this, "buttonForces", &DovavOzuWarUI::SetupWarForce};
    Node objNotifyForces{this, "objNotifyForces"};

    int matchVersion = -1;
    int joinedRoomIdx = -1;
    std::int64_t preSec = -1;
    bool needUpdate = false;
};

} // namespace velmor
