#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class Equipment;
class HeroModel;

/// Opens the seal view on a seal that `hero` wears, or on one in the bag when `hero` is null. With `onReplace` the
/// view offers to replace the seal; it gets what shows the new seal in the view, while the view is there.
void OpenSealView(Ref<Equipment> seal, Ref<HeroModel> hero, bool viewOnly,
                  Callback<Callback<Ref<Equipment>>> onReplace = {});

} // namespace velmor
