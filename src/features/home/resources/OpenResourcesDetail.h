#pragma once

namespace velmor {

enum class ResourcesTab { Gold, Food, Soldier, SoldierEquip };

/// Opens what the kingdom has and makes, on the tab of that kind of good.
void OpenResourcesDetail(ResourcesTab tab);

} // namespace velmor
