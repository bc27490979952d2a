#pragma once

#include "engine/widgets/Label.h"

#include <string>

namespace velmor {

struct ItemInfo;

/// Any of them may be left out.
struct ItemLabels {
    Label Name;
    Label Description;
    Label EffectDetail;
};

/// The server may hand out items that are newer than the client. They read as unknown, and have no row to return.
namespace UIHelper {

std::string ItemName(int itemId);
const ItemInfo* SetItemInfo(int itemId, const ItemLabels& labels);
const ItemInfo* SetItemDescription(const Label& label, int itemId);

} // namespace UIHelper
} // namespace velmor
