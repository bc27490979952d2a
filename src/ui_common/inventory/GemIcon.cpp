#include "ui_common/inventory/GemIcon.h"

#include "data/tables/items/GemInfo.h"
#include "ui_common/icons/Icons.h"

namespace velmor::UIHelper {
namespace {

/// No item has it: the item icons give the unknown picture for it.
constexpr int NoItem = -1;

} // namespace

Sprite GemIcon(int gemId)
{
    return GemInfo::Contains(gemId) ? GetGemIcon(gemId) : GetItemIcon(NoItem);
}

} // namespace velmor::UIHelper
