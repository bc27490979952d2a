#pragma once

#include "ui_common/dialogs/DialogController.h"

#include <cstdint>

namespace velmor {

/// What the free chest is, and how long until it can be taken again.
class SaleOffChestInfoUI final : public DialogController {
public:
    void RefreshTimer();

private:
    void OnUIRefresh() override;

    Node groupTimer{this, "groupTimer"};
    Label timerText{this, "timerText"};
    Node objInfoNext{this, "objInfoNext"};
    bool runningTimer = false;
    std::int64_t prevSec = 0;
};

} // namespace velmor
