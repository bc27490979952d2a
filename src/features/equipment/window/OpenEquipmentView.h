#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class EquipmentViewUI;
class HeroModel;

/// Opens the equipment window, kept for the next opening, and hands it to `fill` to choose its mode.
void OpenEquipmentView(Callback<EquipmentViewUI&> fill, Callback<> onClosed = {});

/// Opens the window on a hero's piece in `slot`, with the hero's six slots to step through. Unless `viewOnly`, the
/// piece can be replaced or taken off through the picker; `onChanged` follows each change that the server accepted.
/// The window closes itself once the hero wears nothing.
void OpenHeroEquipment(Ref<HeroModel> hero, int slot, bool viewOnly, Callback<> onChanged = {},
                       Callback<> onClosed = {});

} // namespace velmor
