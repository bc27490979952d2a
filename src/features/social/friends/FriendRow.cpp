#include "features/social/friends/FriendRow.h"

#include "base/Format.h"
#include "data/lookups/Glory.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "state/models/guild/GuildMember.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>
#include <limits>

namespace velmor {
namespace {

Text RequestedRole(int friendType)
{
    switch (friendType) {
    case GuildMember::Friend:
        return Text::RequestAsFriend;
    case GuildMember::Teacher:
        return Text::RequestAsTeacher;
    default:
        return Text::RequestAsStudent;
    }
}

// A time far back or ahead must not wrap.
int64_t SecondsSince(int64_t then, int64_t now)
{
    int64_t seconds = 0;
    if (__builtin_sub_overflow(now, then, &seconds))
        return std::numeric_limits<int64_t>::max();
    return std::max<int64_t>(seconds, 0);
}

} // namespace

VELMOR_CONTROLLER(FriendRow);

void FriendRow::Show(const GuildMember& member, int64_t serverNow, FriendRowActions rowActions)
{
    actions = std::move(rowActions);
    portrait.SetSprite(UIHelper::GetHeroIcon(member.Warlord()));
    textName.SetText(UIHelper::FixStringName(member.UserName()));
    const int level = DataHelper::GloryLevel(member.Glory());
    const WarlordTitleInfo* title = WarlordTitleInfo::Find(level);
    textGlory.SetText(Format("{0}({1})", title ? title->Name : std::string(UIHelper::UnknownMark), level));
    if (objRole)
        objRole->SetActive(member.FriendType() == GuildMember::Teacher);
    if (textCash)
        textCash->SetText(StringHelper::FormatNumberDecimal(member.FriendCash()));
    if (buttonGift)
        buttonGift->SetEnableButton(serverNow >= member.CanSendGiftToStudentAt());
    if (buttonMail)
        buttonMail->SetInteractable(static_cast<bool>(actions.Mail));
    if (textRequestedRole)
        textRequestedRole->SetText(TextData::getClientText(RequestedRole(member.FriendType())));
    ShowPresence(member, serverNow);
}

void FriendRow::ShowPresence(const GuildMember& member, int64_t serverNow)
{
    if (imgStatus)
        imgStatus->SetSprite(member.IsOnline() ? VelmorAssets::OnlineIcon() : VelmorAssets::OfflineIcon());
    if (!textLastOnline)
        return;
    textLastOnline->SetActive(!member.IsOnline());
    if (!member.IsOnline())
        textLastOnline->SetText(UIHelper::OfflineTime(SecondsSince(member.Status(), serverNow)));
}

} // namespace velmor
