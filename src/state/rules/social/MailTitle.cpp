/*
 * Writes a reply count into a mail title and reads it back out.
 */
#include "state/rules/social/MailTitle.h"

#include "base/Format.h"
#include "base/Strings.h"

#include <limits>

namespace velmor::UIHelper {

std::string ReplyMailTitle(std::string_view replyTitle, int replyCount)
{
    return Format("{0}|{1}", replyTitle, replyCount);
}

MailTitle ProcessMailTitle(std::string_view title)
{
    // The last bar is taken, so bars in the title itself survive: "a|b|2" gives "a|b" and 2.
    // Without a count above 0 after the bar, the whole title is kept.
    const size_t bar = title.rfind('|');
    const int count = bar == title.npos ? 0 : ParseInt(title.substr(bar + 1)).value_or(0);
    return {std::string(count > 0 ? title.substr(0, bar) : title), count};
}

int NextReplyCount(int replyCount)
{
    if (replyCount < 1)
        return 1;
    return replyCount == std::numeric_limits<int>::max() ? replyCount : replyCount + 1;
}

} // namespace velmor::UIHelper
