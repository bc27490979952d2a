#pragma once

#include <string>
#include <string_view>

namespace velmor {
class ChatRecord;
} // namespace velmor

namespace velmor::UIHelper {

/// The rich text of one chat line. The sender's name is a link whose id is "user id|name"; the name may hold a "|"
/// too. What a player wrote is shown literally.
std::string ChatLineContent(const ChatRecord& record, bool showDate, bool isPlayer);

/// The two looks of a call for a teacher, a student, a guild or members.
enum class ChatCallColor { Green, Yellow };

/// A call as it goes out in the world chat: other clients know it by its markup and show what is inside literally.
std::string ChatCallMessage(ChatCallColor color, std::string_view text);

} // namespace velmor::UIHelper
