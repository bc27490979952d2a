#pragma once

#include <string>
#include <string_view>

namespace velmor::UIHelper {

/// A reply carries its place in the exchange at the end of its title: "Truce?|2".
struct MailTitle {
    std::string BareTitle;
    /// Below 1 for a mail that is no reply.
    int ReplyCount = 0;
};

std::string ReplyMailTitle(std::string_view replyTitle, int replyCount);
MailTitle ProcessMailTitle(std::string_view title);
/// The count that an answer to a mail with this count carries: a count below 1 is none, and it stops at the largest
/// int.
int NextReplyCount(int replyCount);

} // namespace velmor::UIHelper
