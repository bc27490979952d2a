/*
 * Fills one row of the war-title list from a guild member and the role and title ids the caller
 * has looked up. Index and UserId stay public, so that a handler on the edit button can tell whose
 * row it is.
 */
#include "features/war/rooms/GuildWarTitleRow.h"

#include "data/tables/war/LMCTitleInfo.h"
#include "engine/text/Unicode.h"
#include "state/models/guild/GuildModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(GuildWarTitleRow);

void GuildWarTitleRow::Show(int row, const GuildMember& member, int funcId, int titleId, int myFunc)
{
    Index = row;
    UserId = member.UserId();
    leaderImage.SetSprite(UIHelper::GetHeroIcon(member.Warlord()));
    memberName.SetText(UIHelper::MemberNameText(member));
    memberPower.SetText(UIHelper::GuildFigure(member.Power()));
    UIHelper::SetGuildFunc(memberFunc, funcId);
    const LMCTitleInfo* title = LMCTitleInfo::Find(titleId);
    // An id without an entry in the title table shows the unknown mark.
    memberTitle.SetText(title ? Unicode::ToUpper(title->Name) : std::string(UIHelper::UnknownMark));
    // Judged by myFunc, the viewer's own role, not by funcId, which is the role of the member
    // shown.
    const bool officer = myFunc == GuildModel::FuncVicePresident || myFunc == GuildModel::FuncPresident;
    ButtonEdit.SetInteractable(officer);
    ButtonEdit.SetGrey(!officer);
}

} // namespace velmor
