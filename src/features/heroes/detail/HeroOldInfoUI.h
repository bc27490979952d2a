#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Tells what old age does to a hero. Its words are its layout's.
class HeroOldInfoUI final : public DialogController {};

} // namespace velmor
