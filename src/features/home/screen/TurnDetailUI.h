#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Explains what turns are for and how they come back.
class TurnDetailUI final : public DialogController {
private:
    void OnCreate() override;

    Label interval{this, "interval"};
    Label limit{this, "limit"};
};

} // namespace velmor
