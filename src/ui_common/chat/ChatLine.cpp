/*
 * Puts one text into a label and measures it for the row height, taking input only when a link
 * callback is given.
 */
#include "ui_common/chat/ChatLine.h"

namespace velmor {

VELMOR_CONTROLLER(ChatLine);

void ChatLine::Show(std::string_view content, Callback<const std::string&> clickHREF)
{
    message.SetText(content);
    message.SetInputEnabled(static_cast<bool>(clickHREF));
    if (clickHREF)
        message.OnLinkClick().Set(std::move(clickHREF));
}

float ChatLine::ContentHeight() const
{
    constexpr float Leading = 5;
    return message.PreferredSize().y + Leading;
}

} // namespace velmor
