#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "data/ids/BuildingType.h"

namespace velmor {

class BuildingUI;
class CastleModel;

/// Opens the dialog of one of a castle's buildings, at the end of the frame. Nothing opens for one that it lacks.
void OpenBuilding(Ref<CastleModel> castle, BuildingType type, Callback<BuildingUI&> onOpened = {},
                  Callback<> onClosed = {});

} // namespace velmor
