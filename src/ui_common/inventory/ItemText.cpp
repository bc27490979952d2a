/*
 * Looks up an item's row and writes its texts into whichever labels are given, with fallback texts
 * when there is no row.
 */
#include "ui_common/inventory/ItemText.h"

#include "data/tables/items/ItemInfo.h"
#include "data/text/TextData.h"

namespace velmor::UIHelper {
namespace {

constexpr int LastDescribedItem = 90;

std::string NameOf(const ItemInfo* item)
{
    return item ? item->Name : TextData::getClientText(Text::UnknownItemName);
}

} // namespace

std::string ItemName(int itemId)
{
    return NameOf(ItemInfo::Find(itemId));
}

const ItemInfo* SetItemInfo(int itemId, const ItemLabels& labels)
{
    // Ids past the limit count as unknown without a lookup: 90 is looked up, 91 gives null.
    const ItemInfo* item = itemId <= LastDescribedItem ? ItemInfo::Find(itemId) : nullptr;
    if (labels.Name)
        labels.Name.SetText(NameOf(item));
    if (labels.Description)
        labels.Description.SetText(item ? item->Description : TextData::getClientText(Text::UnknownItemDescription));
    if (labels.EffectDetail) {
        // The effect has no fallback text, so its label is hidden instead, and switched on again
        // when a known item follows.
        labels.EffectDetail.SetActive(item != nullptr);
        if (item)
            labels.EffectDetail.SetText(item->EffectDetail);
    }
    return item;
}

const ItemInfo* SetItemDescription(const Label& label, int itemId)
{
    return SetItemInfo(itemId, {.Description = label});
}

} // namespace velmor::UIHelper
