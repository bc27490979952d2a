/*
 * Lists the day's matches in a dropdown, shows the chosen one's head count and start, and hands
 * its id to the callback given to Show. Refresh rebuilds the entries when the list's version moves
 * and then redraws the choice through RefreshSelected. The match is looked up again from its entry
 * on each use, and no pointer into the list is kept between calls.
 */
#include "features/war/lobby/TDCRegisterRoomUI.h"

#include "base/Format.h"
#include "data/text/TextData.h"
#include "features/war/lobby/DovavOzuMatchText.h"
#include "state/PlayerSession.h"
#include "state/models/war/TDCMatchesData.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/GameUI.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {
namespace {

/// The entries skip the earliest match.
const TDCMatchData* MatchOfEntry(int entry)
{
    const std::vector<TDCMatchData>& matches = UIHelper::DayMatches();
    const size_t match = static_cast<size_t>(entry) + 1;
    // Entry 0 is matches[1]; a negative entry, or one past the end of the list, gives null.
    return entry >= 0 && match < matches.size() ? &matches[match] : nullptr;
}

NamedColor ColorOf(const TDCMatchData& match)
{
    return UIHelper::IsMatchFull(match) ? TextColor::Red : TextColor::White;
}

} // namespace

VELMOR_CONTROLLER(TDCRegisterRoomUI);

void TDCRegisterRoomUI::OnCreate()
{
    filterRoom.OnChanged().Add(Owned([this](int) { OnFilterValueChanged(); }));
}

void TDCRegisterRoomUI::Show(Callback<int> registered)
{
    onRegister = std::move(registered);
    Refresh();
}

void TDCRegisterRoomUI::Refresh()
{
    matchInfoVersion = UIHelper::DayMatchesVersion();
    // The size becomes an int before 1 is taken off, so an empty list gives -1, raised to 0, and
    // not a huge unsigned count.
    const int count = std::max(static_cast<int>(UIHelper::DayMatches().size()) - 1, 0);
    // Every new list rewrites the entries, so that an entry never names another match than the one it registers for.
    std::vector<std::string> options;
    std::vector<Color> colors;
    for (int entry = 0; entry < count; ++entry) {
        // Never null here: entry is below the list's size less one, so entry + 1 is still inside
        // it.
        const TDCMatchData& match = *MatchOfEntry(entry);
        options.push_back(
            Format("{0} ({1})", UIHelper::MatchClock(match.StartAt), UIHelper::MatchMembersText(match.JoinedMembers)));
        colors.push_back(UIHelper::IsMatchFull(match) ? TextColor::MatchFull : TextColor::MatchOpen);
    }
    // Read before the options are replaced. If entry 5 was chosen and three entries remain, the
    // clamp below picks entry 2.
    const int kept = entries < 0 ? 0 : filterRoom.Index();
    filterRoom.SetOptions(options, colors);
    // Set silently, as RefreshSelected is called below once the count is stored.
    filterRoom.SetIndexSilently(std::clamp(kept, 0, std::max(count - 1, 0)));
    entries = count;
    RefreshSelected();
}

void TDCRegisterRoomUI::RefreshSelected()
{
    const TDCMatchData* match = MatchOfEntry(filterRoom.Index());
    buttonRegister.SetInteractable(match != nullptr);
    if (!match) {
        joinedMembers.SetText("");
        selectedRoom.SetText("");
        return;
    }
    const NamedColor color = ColorOf(*match);
    joinedMembers.SetText(UIHelper::Colored(
        Format("{0}/{1}", UIHelper::MatchMembersText(match->JoinedMembers), UIHelper::MaxMatchMembers), color));
    selectedRoom.SetText(UIHelper::Colored(UIHelper::MatchClock(match->StartAt), color));
}

void TDCRegisterRoomUI::Register()
{
    const TDCMatchData* match = MatchOfEntry(filterRoom.Index());
    if (!match)
        return;
    // A full match can still be selected and pressed; the refusal happens here, with a message.
    if (UIHelper::IsMatchFull(*match))
        return GameUI::Instance().ShowMessage(TextData::getClientText(Text::DovavOzuTitle),
                                              TextData::getClientText(Text::DovavOzuMatchFull));
    onRegister(match->MatchId);
}

void TDCRegisterRoomUI::OnUIRefresh()
{
    if (UIHelper::DayMatchesVersion() != matchInfoVersion)
        Refresh();
}

} // namespace velmor
