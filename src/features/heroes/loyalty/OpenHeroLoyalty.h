#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class HeroModel;
class HeroRetireUI;

/// Offers to raise the hero's loyalty, at the end of the frame; at the peak it only says so. `onRaised` runs after the
/// server has agreed, with the new loyalty already in the model.
void OpenHeroIncLoyal(Ref<HeroModel> hero, Callback<> onRaised = {});

/// Previews the hero's retirement, at the end of the frame. The opener sends the request from `onRetire` and closes
/// the dialog once the server has agreed.
void OpenHeroRetire(Ref<HeroModel> hero, Callback<HeroRetireUI&> onRetire, Callback<> onClosed = {});

} // namespace velmor
