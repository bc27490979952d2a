#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// How the siege goes, before it and on its map: pages of the layout's own words.
class CoLoaWarHelpUI final : public DialogController {};

} // namespace velmor
