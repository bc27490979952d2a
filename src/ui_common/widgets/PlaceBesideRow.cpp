/*
 * Measures the row and the area once the layouts are up to date, then turns the distance between
 * their middles into the menu's position.
 */
#include "ui_common/widgets/PlaceBesideRow.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace velmor {

void PlaceBesideRow(const Node& row, const Node& area, const Node& menu, float reach)
{
    area.SetActive(true);
    Scene::Current().UpdateLayouts();
    const Rect cell = row.ScreenRect();
    const Rect bounds = area.ScreenRect();
    const float height = menu.Size().y;
    const float y = std::max(cell.Center().y - bounds.Center().y, height - reach);
    // For an area 600 high and a menu 200 high this is 200; for a menu taller than the area it is
    // 0.
    const float room = std::max(bounds.size.y * 0.5f - height * 0.5f, 0.f);
    menu.SetPosition({menu.Position().x, std::clamp(y, -room, room)});
}

} // namespace velmor
