/*
 * Fills one leaderboard row, either from separate values for the player's own rank or from an
 * ArenaTopElement, which it unpacks and hands to the first form.
 */
#include "features/arena/ArenaTopCell.h"

#include "base/Format.h"
#include "engine/widgets/RichText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/arena/ArenaTopElement.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(ArenaTopCell);

void ArenaTopCell::Show(int warlordId, std::string_view name, std::string_view userId, int numWin) const
{
    leaderImage.SetSprite(UIHelper::GetHeroIcon(warlordId));
    // Only the id is escaped here, since the name may carry markup that the caller put in.
    leaderName.SetText(Format("{0}\n({1})", name, RichText::Escape(userId)));
    winCount.SetText(StringHelper::FormatNumberDecimal(numWin));
}

void ArenaTopCell::Show(int index, const ArenaTopElement& element)
{
    Index = index;
    // Another player's name is plain text, so it is escaped before the shared form prints it
    // unchanged.
    Show(element.WarlordId(), RichText::Escape(element.UserName()), element.UserId(), element.Power());
}

} // namespace velmor
