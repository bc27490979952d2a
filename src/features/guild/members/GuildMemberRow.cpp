/*
 * Fills one row of the guild's member list from a member record and two roles: the member's own,
 * which is shown, and the viewer's, which helps decide what he may do.
 */
#include "features/guild/members/GuildMemberRow.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "features/guild/GuildText.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(GuildMemberRow);

void GuildMemberRow::Show(int row, const GuildMember& member, int funcId, int myFunc, bool showButtons)
{
    Index = row;
    UserId = member.UserId();
    portrait.SetSprite(UIHelper::GetHeroIcon(member.Warlord()));
    memberName.SetText(UIHelper::MemberNameText(member));
    glory.SetText(UIHelper::GuildFigure(member.Glory()));
    power.SetText(UIHelper::GuildFigure(member.Power()));
    UIHelper::SetGuildFunc(func, funcId);
    objPresident.SetActive(funcId == GuildModel::FuncPresident);
    // The role button needs both checks: the viewer is the president, and the row's member is not.
    // An officer or plain member never gets it.
    ObjEditFunc.SetActive(myFunc == GuildModel::FuncPresident && funcId != GuildModel::FuncPresident);

    // Presence is worked out from the server's time, not the device's.
    UIHelper::ShowPresence(onlineState, offlineTime, member, GameFlow::Instance().Client().ServerNow());
    BtnMail.SetActive(showButtons);
    BtnChat.SetActive(showButtons);
}

} // namespace velmor
