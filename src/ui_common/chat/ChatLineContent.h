#pragma once

#include <string>

namespace velmor {
class ChatRecord;
} // namespace velmor

namespace velmor::UIHelper {

/// The rich text of one chat line. The sender's name is a link whose id is "user id|name"; the name may hold a "|"
/// too. What a player wrote is shown literally.
std::string ChatLineContent(const ChatRecord& record, bool showDate, bool isPlayer);

} // namespace velmor::UIHelper
