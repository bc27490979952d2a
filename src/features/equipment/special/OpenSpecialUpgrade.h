#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class Equipment;

/// The hero-bound upgrade of a piece worn by `heroId` (0: in the bag). It sends each choice and redraws from the
/// synchronised record; `onChanged` follows every accepted change, for the opener to redraw its own view.
void OpenSpecialUpgrade(Ref<Equipment> piece, int heroId, Callback<> onChanged = {});

} // namespace velmor
