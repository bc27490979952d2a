#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIController.h"
#include "ui_common/dialogs/DialogAnim.h"

namespace velmor {

/// Greets a returning player with their role.
class RoleLoadUI final : public UIController {
public:
    /// `name` is rich text.
    void ShowRole(const std::string& name, int kingId, Callback<> play, Callback<> back);

private:
    void Play() { onPlay(); }
    void Back() { dialogAnim->Close(); }

    Label roleName{this, "roleName"};
    Image roleImage{this, "roleImage"};
    Button buttonPlay{this, "buttonPlay", &RoleLoadUI::Play};
    Button buttonBack{this, "buttonBack", &RoleLoadUI::Back};
    Child<DialogAnim> dialogAnim{this};

    Callback<> onPlay;
};

} // namespace velmor
