#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// How the market works. Its words come with its layout.
class MarketHelpUI final : public DialogController {};

} // namespace velmor
