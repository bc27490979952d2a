#pragma once

#include "base/Callback.h"
#include "data/text/Text.h"
#include "state/models/inventory/InventoryModel.h"

namespace velmor {

class Button;
class Label;
class Node;

/// What the three tabs of the bag share.
namespace InventoryBag {

/// The server lets no bag grow past this.
constexpr int MaxSize = 200;

InventoryModel& Model();
/// Writes "used/capacity" and offers the expansion while the bag may still grow.
void ShowSlots(const Label& label, const Node& expand, int used, int capacity);
/// Asks for the cash and sends the expansion; `onExpanded` runs once it has been granted.
void Expand(InventoryKind kind, Text message, Callback<> onExpanded);

} // namespace InventoryBag
} // namespace velmor
