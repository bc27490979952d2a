#pragma once

#include "base/Callback.h"

namespace velmor {

class GeneralTitleUI;

/// What a hero's general title gives under that warlord title, at the end of the frame. A hero without a title
/// (below 1) opens nothing.
void OpenHeroTitleDetail(int warlordTitle, int generalTitle);

/// The titles screen, at once, in a new layer that hides the present one. Its closing calls `onClose`, which
/// releases it.
void OpenGeneralTitlesLayer(Callback<GeneralTitleUI&> onClose);
/// The titles screen over the present one; closing it destroys it and then calls `onClosed`.
void OpenGeneralTitles(Callback<> onClosed = {});

} // namespace velmor
