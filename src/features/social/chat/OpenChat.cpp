#include "features/social/chat/OpenChat.h"

#include "data/text/TextData.h"
#include "features/social/chat/ChatUI.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/chat/ChatService.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

using TextData::getClientText;

void ShowChat(ChatRoom room, Callback<> onClosed)
{
    if (!IsChatConnected())
        return GameUI::Instance().ShowMessage(getClientText(Text::Notice), getClientText(Text::ChatNotConnected));
    const auto fill = [room](ChatUI& chat) { room == ChatRoom::Guild ? chat.ShowGuild() : chat.Show(); };
    OpenDialog<ChatUI>("UI/ChatUI", GameUI::Instance().Owned(fill), std::move(onClosed));
}

void ShowPrivateChat(const std::string& userId, const std::string& userName, Callback<> onClosed)
{
    PlayerSession& session = PlayerSession::Current();
    if (session.Client().CommunicationData().Contains(userId))
        return GameUI::Instance().ShowMessage(getClientText(Text::ChatBlockedTitle), getClientText(Text::ChatBlocked));
    session.Chat().AddPrivateChatChannel(userId, userName);
    const auto fill = [userId](ChatUI& chat) { chat.ShowPrivateChat(userId); };
    OpenDialog<ChatUI>("UI/ChatUI", GameUI::Instance().Owned(fill), std::move(onClosed));
}

} // namespace velmor
