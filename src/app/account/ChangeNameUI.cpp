/*
 * Runs a typed role name through a chain of checks and passes the filtered name to the opener's
 * callback, or shows the notice of the first check that fails.
 */
#include "app/account/ChangeNameUI.h"

#include "app/account/Notice.h"
#include "base/Strings.h"
#include "state/PlayerSession.h"
#include "state/rules/social/CharacterFilter.h"
#include "state/rules/social/TextFilters.h"

namespace velmor {

VELMOR_CONTROLLER(ChangeNameUI);

namespace {

constexpr int MinLength = 3;
constexpr int MaxLength = 15;

} // namespace

void ChangeNameUI::Confirm()
{
    const std::string typed = inputName.GetText();
    // Counted on the text as typed, before filtering, so characters that the filter drops still
    // count towards the 3 to 15 allowed.
    const int length = Utf16Length(typed);
    const std::string name = UIHelper::FilterCharacters(typed);
    if (length == 0)
        ShowNotice(Text::RoleNameEmpty);
    else if (length < MinLength || length > MaxLength)
        ShowNotice(Text::RoleNameLength);
    else if (name.empty()) // every character typed is one that the game cannot show
        ShowNotice(Text::RoleNameEmpty);
    else if (PlayerSession::Current().Filters().IsInvalidRoleName(name))
        ShowNotice(Text::RoleNameRefused);
    else
        onChangeName(name);
}

} // namespace velmor
