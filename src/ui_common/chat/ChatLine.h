#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// One message: a row of the chat window, or the preview on the home and war screens.
class ChatLine : public Controller {
public:
    /// `content` comes from `UIHelper::ChatLineContent`. Without `clickHREF` the line lets taps through.
    void Show(std::string_view content, Callback<const std::string&> clickHREF = {});

    /// The height of a row for what is shown, at the line's present width.
    float ContentHeight() const;

private:
    Label message{this, "message"};
};

} // namespace velmor
