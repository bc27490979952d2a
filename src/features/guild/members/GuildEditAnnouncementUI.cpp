/*
 * Lets the player edit a text and passes it, filtered, to the callback that Show stored, so Show
 * must run before Send.
 */
#include "features/guild/members/GuildEditAnnouncementUI.h"

#include "data/text/TextData.h"
#include "state/PlayerSession.h"
#include "state/rules/social/TextFilters.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(GuildEditAnnouncementUI);

void GuildEditAnnouncementUI::Show(const std::string& announcement, Callback<const std::string&> onSend)
{
    _onSend = std::move(onSend);
    inputContent.SetCharacterLimit(CharacterLimit);
    // An empty announcement leaves the field as it is.
    if (!announcement.empty())
        inputContent.SetTextSilently(announcement);
}

void GuildEditAnnouncementUI::Send()
{
    const std::string typed = inputContent.GetText();
    const std::string content = PlayerSession::Current().Filters().GetFilteredInputString(typed);
    // A text of characters that the game cannot show filters to nothing, and would be sent empty.
    if (content.empty()) {
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice),
                                       TextData::getClientText(Text::NothingWritten));
        return;
    }
    // Gets the filtered text, never the typed one. Nothing here closes the window; that is up to
    // the owner of the callback.
    _onSend(content);
}

} // namespace velmor
