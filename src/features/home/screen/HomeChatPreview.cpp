/*
 * Shows the newest chat line on the home screen and opens the chat at a tap. RefreshChanged
 * updates the line only when the chat's revision has changed, and Redraw forgets the last revision
 * first to force the update.
 */
#include "features/home/screen/HomeChatPreview.h"

#include "features/social/chat/OpenChat.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/ChatRecord.h"
#include "state/requests/chat/ChatService.h"
#include "ui_common/chat/ChatLineContent.h"

namespace velmor {

VELMOR_CONTROLLER(HomeChatPreview);

void HomeChatPreview::Redraw()
{
    chatVersion.Reset();
    RefreshChanged();
}

void HomeChatPreview::RefreshChanged()
{
    if (chatVersion.Changed(PlayerSession::Current().Chat().ChatRevision()))
        UpdateLatestChat();
}

void HomeChatPreview::UpdateLatestChat()
{
    const Ref<ChatRecord>& record = PlayerSession::Current().Chat().LatestChat();
    emptyNote.SetActive(!record);
    // Without a record the line gets empty content, so that no earlier one stays visible.
    if (!record)
        return latestChat->Show({});
    const bool isPlayer = record->UserId() == Client().IndexModel().UserId();
    latestChat->Show(UIHelper::ChatLineContent(*record, false, isPlayer));
}

void HomeChatPreview::ShowChat()
{
    // Qualified, because the bare name would find this method and call it without end.
    velmor::ShowChat();
}

} // namespace velmor
