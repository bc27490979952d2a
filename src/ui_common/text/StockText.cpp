#include "ui_common/text/StockText.h"

#include "base/Format.h"
#include "framework/ui/StringHelper.h"

#include <algorithm>

namespace velmor::UIHelper {

namespace {

constexpr std::int64_t ShortenedFrom = 1'000'000'000;
/// From here on even the millions are too many digits for a box.
constexpr std::int64_t Trillion = 1'000'000'000'000;

} // namespace

std::string StockText(std::int64_t amount)
{
    const std::int64_t held = std::max<std::int64_t>(amount, 0);
    if (held >= Trillion)
        return ToString(static_cast<double>(held) / static_cast<double>(Trillion), "0.#") + "T";
    return held >= ShortenedFrom ? StringHelper::FormatNumber(held) : StringHelper::FormatNumberDecimal(held);
}

} // namespace velmor::UIHelper
