#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Picks a match to register for; a full one is refused. The earliest match is never offered.
class TDCRegisterRoomUI final : public DialogController {
public:
    /// `onRegister` gets the match id; the lobby sends it.
    void Show(Callback<int> onRegister);
    void Refresh();
    void RefreshSelected();
    void OnFilterValueChanged() { RefreshSelected(); }
    void Register();
    void OnUIRefresh() override;

private:
    void OnCreate() override;

    Label selectedRoom{this, "selectedRoom"};
    Label joinedMembers{this, "joinedMembers"};
    Dropdown filterRoom{this, "filterRoom"};
    Button buttonRegister{this, "buttonRegister", &TDCRegisterRoomUI::Register};

    Callback<int> onRegister;
    int matchInfoVersion = -1;
    /// The number of entries the dropdown was filled with; -1 before the first fill.
    int entries = -1;
};

} // namespace velmor
