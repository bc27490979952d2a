#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

struct NotiSettings;

/// One switch for each kind of reminder. The layout names each toggle "toggle" and its category.
class NotiSettingsUI : public DialogController {
public:
    /// Edits the record in place, so it must outlive the dialog.
    void Show(NotiSettings& settings);
};

} // namespace velmor
