/*
 * Formats a tile's count with the same limit on both sides of zero: 999,999 stays in full,
 * 1,000,000 and -1,000,000 are shortened.
 */
#include "ui_common/inventory/TileCount.h"

#include "framework/ui/StringHelper.h"

namespace velmor::UIHelper {
namespace {

constexpr std::int64_t ShortenedFrom = 1'000'000;

} // namespace

std::string TileCount(std::int64_t count)
{
    if (count >= ShortenedFrom || count <= -ShortenedFrom)
        return StringHelper::FormatNumber(count);
    return StringHelper::FormatNumberDecimal(count);
}

} // namespace velmor::UIHelper
