/*
 * Fills one row of the join requests: who is asking, his portrait and his glory, with the two
 * answer buttons switched by the caller's flag.
 */
#include "features/guild/members/GuildRequestRow.h"

#include "base/Format.h"
#include "features/guild/GuildText.h"
#include "state/models/guild/GuildMember.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(GuildRequestRow);

void GuildRequestRow::Show(int row, const GuildMember& member, bool showActions)
{
    Index = row;
    UserId = member.UserId();
    portrait.SetSprite(UIHelper::GetHeroIcon(member.Warlord()));
    memberName.SetText(UIHelper::MemberNameText(member));
    glory.SetText(UIHelper::GuildFigure(member.Glory()));
    // One flag drives both buttons, so a viewer gets either both answers or neither.
    ObjApprove.SetActive(showActions);
    ObjectReject.SetActive(showActions);
}

} // namespace velmor
