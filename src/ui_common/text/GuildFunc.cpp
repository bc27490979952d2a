/*
 * Writes guild members' roles, names, figures and presence for the guild screens. Roles come from
 * a table, while names pass through FixStringName, so markup typed by a player is escaped.
 */
#include "ui_common/text/GuildFunc.h"

#include "base/Format.h"
#include "data/tables/guild/GuildFuncInfo.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/ui/StringHelper.h"
#include "state/models/guild/GuildMember.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor::UIHelper {
namespace {

// Only the roles that are drawn differently are listed; any other id takes the second colour in
// SetGuildFunc.
enum GuildFunc { Member = 1, President = 3 };

} // namespace

void SetGuildFunc(const Label& label, int funcId)
{
    const GuildFuncInfo* info = GuildFuncInfo::Find(funcId);
    const std::string name = info ? info->Name : std::string();
    // A plain member's name goes out without a tag and so keeps the label's own colour.
    if (funcId == Member)
        return label.SetText(name);
    label.SetText(Format("<color=#{0}>{1}</color>", funcId == President ? "EE8E27FF" : "FFD409FF", name));
}

std::string GuildFigure(std::int64_t value)
{
    return StringHelper::FormatNumberDecimal(std::max<std::int64_t>(value, 0));
}

std::string MemberNameText(const GuildMember& member)
{
    return Format("{0}\n({1})", FixStringName(member.UserName()), FixStringName(member.UserId()));
}

void ShowPresence(const Image& status, const Label& offlineTime, const GuildMember& member, std::int64_t now)
{
    const bool online = member.IsOnline();
    status.SetSprite(online ? VelmorAssets::OnlineIcon() : VelmorAssets::OfflineIcon());
    offlineTime.SetActive(!online);
    // Status is read as the time of leaving: with now 100 and status 130 the age is 0, not -30.
    if (!online)
        offlineTime.SetText(OfflineTime(std::max<std::int64_t>(now - member.Status(), 0)));
}

} // namespace velmor::UIHelper
