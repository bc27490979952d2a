/*
 * Checks the id typed in before handing it to the opener. Confirm doesn't close the dialog: that
 * is left to the callback.
 */
#include "features/battle/attack/FindOpponentUI.h"

#include "app/GameFlow.h"
#include "base/Strings.h"
#include "data/text/TextData.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(FindOpponentUI);

void FindOpponentUI::Confirm()
{
    const std::string userId = inputUserId.GetText();
    if (userId.empty())
        return;
    // The player's own id gets a message instead of a lookup, and the dialog stays open for
    // another.
    if (userId == GameFlow::Instance().Client().IndexModel().UserId()) {
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice), TextData::getClientText(Text::OwnUserId));
        return;
    }
    onConfirm(userId);
}

} // namespace velmor
