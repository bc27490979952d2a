#pragma once

namespace velmor {

class Node;

/// Shows a row's menu level with the row inside the area that holds it, never lower than its height less `reach`
/// above the area's middle, and never out of the area.
void PlaceBesideRow(const Node& row, const Node& area, const Node& menu, float reach);

} // namespace velmor
