/*
 * Keeps the opener's callback from Show and hands it the typed id on Confirm, after two local
 * checks.
 */
#include "features/social/chat/AddNewChatPrivateUI.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(AddNewChatPrivateUI);

void AddNewChatPrivateUI::Show(Callback<const std::string&> confirm)
{
    onConfirm = std::move(confirm);
}

void AddNewChatPrivateUI::Confirm()
{
    const std::string userId = inputUserId.GetText();
    if (userId.empty())
        return;
    if (userId == GameFlow::Instance().Client().IndexModel().UserId()) {
        using TextData::getClientText;
        return GameUI::Instance().ShowMessage(getClientText(Text::Notice), getClientText(Text::OwnUserId));
    }
    // The callback is kept after the call and the dialog stays open, so the player can confirm
    // again with another id.
    if (onConfirm)
        onConfirm(userId);
}

} // namespace velmor
