/*
 * Tells whether a balance covers a cost and, when it falls short, shows a notice naming what is
 * missing. The resource checks fetch the display name from the resource table, the item check uses
 * a fixed text, and both end in CheckRequireResources, which does the comparing and reporting.
 */
#include "ui_common/dialogs/BalanceChecks.h"

#include "data/ids/ResourceType.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/text/TextData.h"
#include "ui_common/GameUI.h"

namespace velmor::UIHelper {
namespace {

bool CheckRequire(std::int64_t need, std::int64_t current, ResourceType type)
{
    return CheckRequireResources(need, current, ResourceTypeInfo::Get(type).Name);
}

} // namespace

bool CheckRequireResources(std::int64_t need, std::int64_t current, std::string_view resource)
{
    // Equality passes: need 100 with current 100 gives true and no message, while current 99 shows
    // the notice and gives false.
    if (current >= need)
        return true;
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice),
                                   TextData::getClientText(Text::NotEnoughResource, resource));
    return false;
}

bool CheckRequireGold(std::int64_t need, std::int64_t current)
{
    return CheckRequire(need, current, ResourceType::Gold);
}

bool CheckRequireFood(std::int64_t need, std::int64_t current)
{
    return CheckRequire(need, current, ResourceType::Food);
}

bool CheckRequireTurn(std::int64_t need, std::int64_t current)
{
    return CheckRequire(need, current, ResourceType::Turn);
}

bool CheckRequireCash(std::int64_t need, std::int64_t current)
{
    return CheckRequire(need, current, ResourceType::Cash);
}

bool CheckRequireItem(std::int64_t need, std::int64_t current)
{
    return CheckRequireResources(need, current, TextData::getClientText(Text::RequiredItems));
}

} // namespace velmor::UIHelper
