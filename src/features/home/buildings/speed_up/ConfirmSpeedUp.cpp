/*
 * Wraps a paid speed-up in the shared cash dialog and links the player's yes to the caller's
 * request.
 */
#include "features/home/buildings/speed_up/ConfirmSpeedUp.h"

#include "data/text/TextData.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/ConfirmCashUI.h"

namespace velmor {

void ConfirmSpeedUp(int cash, Callback<Callback<bool>> send, Callback<> onDone, Text message)
{
    const auto confirm = [send, onDone](ConfirmCashUI& question) {
        // Owned by the question, because this handler holds a reference to it and runs only when
        // the reply arrives.
        send(question.Owned([&question, onDone](bool success) {
            if (!success)
                return;
            question.Release();
            onDone();
        }));
    };
    GameUI& ui = GameUI::Instance();
    ui.ShowConfirmCash(TextData::getClientText(Text::ShortenWaitTitle), TextData::getClientText(message), cash, {},
                       ui.Owned(confirm));
}

} // namespace velmor
