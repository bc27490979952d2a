/*
 * Declares the profile dialog and binds its widgets to nodes by name. Where a button or toggle
 * also names a method, that private method handles it, so the declaration is the whole wiring. The
 * two public hooks divide the drawing: OnUIStart does the bulk of it and OnUIActive only the
 * leader.
 */
#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class ClientModel;

/// The player's profile, the settings, and the way to the account's dialogs.
class SystemUI : public DialogController {
public:
    void OnUIStart() override;
    void OnUIActive() override;

private:
    void OnCreate() override;

    void ShowRank(const ClientModel& client);
    void ShowKingdom(const ClientModel& client);
    void ShowSwitches();
    // Takes no client, because it also serves as the callback of LinkGoogle and LinkFacebook.
    void RefreshRewards();

    void ToggleMusic(bool on);
    void ToggleSoundfx(bool on);
    // May turn the toggle back off when the service is not ready.
    void ToggleNoti(bool on);
    void ShowNotiSettings();
    void ShowHelp();
    void ShowGloryHelpInfo();
    void ShowAssignTitle();
    void LinkGoogle();
    void LinkFacebook();

    Image leader{this, "leader"};
    Label leaderName{this, "leaderName"};
    Label warlordTitle{this, "warlordTitle"};
    Label roleLevel{this, "roleLevel"};
    Label roleGlory{this, "roleGlory"};
    // Runs from 0 to 1, the share of the way to the next title; 0 for an unknown title and 1 at
    // the top level.
    Slider expBar{this, "expBar"};
    Button buttonGloryHelp{this, "buttonGloryHelp", &SystemUI::ShowGloryHelpInfo};

    Image kingdomIcon{this, "kingdomIcon"};
    Label kingdomName{this, "kingdomName"};
    Label kingomEffect{this, "kingomEffect"};

    Toggle toggleMusic{this, "toggleMusic", &SystemUI::ToggleMusic};
    Toggle toggleSound{this, "toggleSound", &SystemUI::ToggleSoundfx};
    Toggle toggleNoti{this, "toggleNoti", &SystemUI::ToggleNoti};
    Button buttonNotiSettings{this, "buttonNotiSettings", &SystemUI::ShowNotiSettings};
    Button buttonHelp{this, "buttonHelp", &SystemUI::ShowHelp};
    Button buttonAssignTitle{this, "buttonAssignTitle", &SystemUI::ShowAssignTitle};

    Button buttonLinkGoogle{this, "buttonLinkGoogle", &SystemUI::LinkGoogle};
    Button buttonLinkFacebook{this, "buttonLinkFacebook", &SystemUI::LinkFacebook};
    Node objRewardEmail{this, "objRewardEmail"};
    Node objRewardFB{this, "objRewardFB"};
    Node objWarningText{this, "objWarningText"};
    // This button and the three after it name no handler here; OnCreate adds theirs.
    Button buttonChangePassword{this, "buttonChangePassword"};
    Button buttonShare{this, "buttonShare"};
    Button buttonReset{this, "buttonReset"};
    Button buttonLogOut{this, "buttonLogOut"};
};

} // namespace velmor
