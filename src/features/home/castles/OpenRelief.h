#pragma once

#include "base/Ref.h"

namespace velmor {

class CastleModel;

/// Relief for the castle: a hero hands out food, and its popularity rises.
void OpenRelief(Ref<CastleModel> castle);

} // namespace velmor
