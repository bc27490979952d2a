/*
 * Lists the blocked players, blocks another by typed id and unblocks one after a question. Refresh
 * copies the client's blacklist into blocked, and the table and RemoveBlacklist both work from
 * that copy by row index. Neither request edits the copy: once the server reports success, Refresh
 * reads the client's list again.
 */
#include "features/social/blacklist/BlacklistUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/VelmorSettings.h"
#include "data/text/TextData.h"
#include "engine/widgets/RichText.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/CommunicationModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using TextData::getClientText;

// Looked up on each call, so every check and redraw sees the client's current relations.
const CommunicationModel& Relations()
{
    return GameFlow::Instance().Client().CommunicationData();
}

} // namespace

VELMOR_CONTROLLER(BlacklistRow);
VELMOR_CONTROLLER(BlacklistUI);

void BlacklistRow::Show(int row, std::string_view userName, std::string_view userId, Callback<> remove)
{
    index = row;
    onRemove = std::move(remove);
    // Escaping comes before colouring; the other way round it would also escape the colour markup.
    const std::string name = UIHelper::Colored(RichText::Escape(userName), TextColor::BlockedPlayerName);
    textName.SetText(Format("<b>{0}</b> ({1})", name, RichText::Escape(userId)));
}

void BlacklistRow::Remove()
{
    if (onRemove)
        onRemove();
}

void BlacklistUI::Refresh()
{
    const auto& list = Relations().Blacklist();
    blocked.clear();
    // The list is flat, with each id followed by its name. The i + 1 bound ignores an id left
    // without a name: 5 entries give 2 players.
    for (int i = 0; i + 1 < list.Count(); i += 2)
        blocked.push_back({list[i], list[i + 1]});
    textCount.SetText(getClientText(Text::BlacklistCount, blocked.size(), VelmorSettings::BlacklistCount()));
    tableBlocked.SetSource(*this, {.rowCount = [this] { return static_cast<int>(blocked.size()); },
                                   .fillRow =
                                       [this](int row) {
                                           const Blocked& shown = blocked.at(row);
                                           // The button carries only its row number, which
                                           // RemoveBlacklist resolves against blocked when
                                           // pressed. Reloading the table after each Refresh keeps
                                           // the numbers and the copy in step.
                                           tableBlocked.Dequeue<BlacklistRow>().Show(
                                               row, shown.UserName, shown.UserId,
                                               Owned([this, row] { RemoveBlacklist(row); }));
                                       }});
    tableBlocked.ReloadData();
}

void BlacklistUI::AddBlacklist()
{
    GameUI& ui = GameUI::Instance();
    // Reaching the limit exactly is already full, and this is tested before the typed id is even
    // read.
    if (Relations().BlockedCount() >= VelmorSettings::BlacklistCount())
        return ui.ShowMessage(getClientText(Text::BlacklistFullTitle), getClientText(Text::BlacklistFull));
    // Taken as typed: the server knows whether such a player exists.
    const std::string userId = inputUserId.GetText();
    // An empty field and the player's own id are refused with the same message.
    if (userId.empty() || userId == GameFlow::Instance().Client().IndexModel().UserId())
        return ui.ShowMessage(getClientText(Text::Notice), getClientText(Text::OwnUserId));
    GameFlow::Instance().NET_UpdateBlacklist(userId, true, Owned([this](bool success) {
                                                 if (!success)
                                                     return;
                                                 Refresh();
                                                 // Cleared only on success, so an id the server
                                                 // refused stays in the field to be corrected.
                                                 inputUserId.SetTextSilently("");
                                             }));
}

void BlacklistUI::RemoveBlacklist(int index)
{
    // Guards against a row number that no longer fits a list that has become shorter.
    if (index < 0 || index >= static_cast<int>(blocked.size()))
        return;
    // The list may change before the question is answered: the player is the one shown now.
    const std::string userId = blocked[index].UserId;
    GameUI& ui = GameUI::Instance();
    const auto named = [](MessageActionUI& question) { question.SetNameActions({getClientText(Text::DeleteMails)}); };
    // The action number is ignored because the question offers a single action.
    const auto unblock = [this, userId](MessageActionUI& question, int) {
        GameFlow::Instance().NET_UpdateBlacklist(userId, false, question.Owned([this, &question](bool success) {
            if (!success)
                return;
            // A failed request leaves the question open, so the player can try again or dismiss
            // it.
            question.Close();
            Refresh();
        }));
    };
    ui.ShowMessageAction(getClientText(Text::SkillReachedClose), getClientText(Text::UnblockQuestion), ui.Owned(named),
                         Owned(unblock));
}

} // namespace velmor
