/*
 * Builds coloured amounts for labels, comparing what is needed with what is held. The Set
 * functions write to a label, the others return the tagged text.
 */
#include "ui_common/text/CostText.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::UIHelper {

using StringHelper::FormatNumberDecimal;

std::string RequireMaterialCount(int require, int count)
{
    // Only the held count is coloured, not the slash or the requirement.
    return Format("{0}/{1}", Colored(ToString(count), count < require ? TextColor::Short : TextColor::Enough), require);
}

void SetRequireMaterialCount(const Label& label, int require, int count)
{
    label.SetText(RequireMaterialCount(require, count));
}

std::string CostText(std::int64_t cost, std::int64_t total)
{
    // An exact match counts as affordable: cost 500 with total 500 is not red.
    return Colored(FormatNumberDecimal(cost), total < cost ? TextColor::Short : TextColor::Affordable);
}

void SetCost(std::int64_t cost, std::int64_t total, const Label& label)
{
    label.SetText(CostText(cost, total));
}

void SetCost2(std::int64_t cost, std::int64_t total, const Label& label)
{
    label.SetText(total < cost ? CostText(cost, total) : FormatNumberDecimal(cost));
}

void SetLimitValue(int value, int max, const Label& label)
{
    const std::string text = Format("{0}/{1}", FormatNumberDecimal(value), FormatNumberDecimal(max));
    // Reaching the maximum is enough for red: 9/10 stays plain, 10/10 does not.
    label.SetText(value < max ? text : Colored(text, TextColor::Short));
}

} // namespace velmor::UIHelper
