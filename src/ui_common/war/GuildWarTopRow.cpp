/*
 * Fills a ranking row from one of two sources. Both paths go through `ShowRank` for the place and
 * its badge, then write the same labels with different figures. Each path writes every label and
 * both backgrounds, so that a row filled again keeps nothing of its former entry.
 */
#include "ui_common/war/GuildWarTopRow.h"

#include "base/Format.h"
#include "data/tables/war/LMCTitleInfo.h"
#include "engine/widgets/RichText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/arena/ArenaTopElement.h"
#include "state/models/guild/GuildMember.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {
namespace {

// A figure below zero from the server reads as none.
std::string Figure(std::int64_t value)
{
    // A value of -5 is shown as 0.
    return StringHelper::FormatNumberDecimal(std::max<std::int64_t>(0, value));
}

} // namespace

VELMOR_CONTROLLER(GuildWarTopRow);

void GuildWarTopRow::ShowRank(int index)
{
    Index = index;
    // Indexes start at 0 and places at 1, so index 0 gets the badge and colour of place 1.
    const int place = index + 1;
    rankBG.SetSprite(VelmorAssets::GetGuildRankBG(place));
    rank.SetText(UIHelper::Colored(Format("{0}", place), UIHelper::RankColor(place)));
}

void GuildWarTopRow::Show(int index, const GuildMember& memberData)
{
    ShowRank(index);
    heroIcon.SetSprite(UIHelper::GetHeroIcon(memberData.Warlord()));
    memberName.SetText(UIHelper::FixStringName(memberData.UserName()));
    const LMCTitleInfo* title = LMCTitleInfo::Find(memberData.Title());
    memberTitle.SetText(title ? title->Name : std::string(UIHelper::UnknownMark));
    memberPower.SetText(Figure(memberData.Power()));
    memberPoint.SetText(Figure(memberData.Points()));
    objBgNormal.SetActive(true);
    objBgMyRow.SetActive(false);
}

void GuildWarTopRow::ShowTop(int index, const ArenaTopElement& topData, std::string_view myRoleId)
{
    ShowRank(index);
    heroIcon.SetSprite(UIHelper::GetHeroIcon(topData.WarlordId()));
    // The user id goes on a second line, escaped so that characters in it are not read as rich
    // text tags.
    memberName.SetText(
        Format("{0}\n({1})", UIHelper::FixStringName(topData.UserName()), RichText::Escape(topData.UserId())));
    memberTitle.SetText({});
    // This ranking reuses the labels: the power label takes the kingdom id, and the points label
    // takes the power.
    memberPower.SetText(Figure(topData.KingdomId()));
    memberPoint.SetText(Figure(topData.Power()));
    // The ranking passes the viewer's name as it stands, so it is compared as it stands.
    const bool mine = topData.UserName() == myRoleId;
    objBgMyRow.SetActive(mine);
    objBgNormal.SetActive(!mine);
}

} // namespace velmor
