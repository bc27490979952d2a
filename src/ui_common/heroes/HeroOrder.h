#pragma once

#include "base/Ref.h"
#include "ui_common/heroes/HeroSortCode.h"

#include <vector>

namespace velmor {

class HeroModel;

/// The best first, or everything the other way round. Equal heroes keep their order.
void SortHeroes(std::vector<Ref<HeroModel>>& heroes, HeroSortCode code, bool reversed);

} // namespace velmor
