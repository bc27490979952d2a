#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// How the war on the map is fought; its words are the layout's own.
class GuildWarBattleHelpUI final : public DialogController {};

} // namespace velmor
