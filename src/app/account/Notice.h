/*
 * Shows a message box from text keys, after looking up title and message in the client texts.
 */
#pragma once

#include "data/text/TextData.h"
#include "ui_common/GameUI.h"

namespace velmor {

inline void ShowNotice(Text message, Text title = Text::Notice)
{
    GameUI::Instance().ShowMessage(TextData::getClientText(title), TextData::getClientText(message));
}

} // namespace velmor
