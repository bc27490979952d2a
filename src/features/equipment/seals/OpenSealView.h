#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class Equipment;
class HeroModel;
class SealViewUI;

/// Opens the seal view on a seal that `hero` wears, or on one in the bag when `hero` is null. With `onReplace` the
/// view offers to replace the seal; it gets the view, so that the opener can show the new seal in it.
void OpenSealView(Ref<Equipment> seal, Ref<HeroModel> hero, bool viewOnly, Callback<SealViewUI&> onReplace = {});

} // namespace velmor
