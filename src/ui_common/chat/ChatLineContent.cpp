#include "ui_common/chat/ChatLineContent.h"

#include "base/Format.h"
#include "data/tables/shop/VipInfo.h"
#include "engine/widgets/RichText.h"
#include "state/models/social/ChatRecord.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor::UIHelper {
namespace {

constexpr const char* OwnNameColor = "#7ED044FF";
constexpr const char* OtherNameColor = "#17BDD1FF";

// The calls for a teacher, a student, a guild or members travel as ordinary messages inside one of these.
constexpr std::string_view BroadcastOpenings[] = {"<color=#7ED044><i>", "<color=#FFFF00><i>"};
constexpr std::string_view BroadcastClosing = "</i></color>";

std::string PlayerText(std::string_view text)
{
    for (const std::string_view opening : BroadcastOpenings) {
        if (!text.starts_with(opening) || !text.substr(opening.size()).ends_with(BroadcastClosing))
            continue;
        text.remove_prefix(opening.size());
        text.remove_suffix(BroadcastClosing.size());
        return Format("{0}{1}{2}", opening, RichText::Escape(text), BroadcastClosing);
    }
    return RichText::Escape(text);
}

std::string SenderLink(const ChatRecord& record, bool isPlayer)
{
    const std::string name =
        Format("<color={0}>{1}</color>", isPlayer ? OwnNameColor : OtherNameColor, FixStringName(record.UserName()));
    const std::string link =
        Format("<link=\"{0}|{1}\">", RichText::Escape(record.UserId()), RichText::Escape(record.UserName()));
    // A link too long for the markup would be drawn as text: such a sender is named, but not linked.
    if (link.size() > RichText::LongestTag)
        return Format("<b>{0}</b>: ", name);
    return Format("<b>{0}{1}</link></b>: ", link, name);
}

} // namespace

std::string ChatLineContent(const ChatRecord& record, bool showDate, bool isPlayer)
{
    std::string line;
    if (showDate)
        line += Format("<i><color=#585858FF>({0})</color></i> ", LocalTime(record.CreateAt()).ToString("HH:mm:ss"));
    // A level that the VIP table lacks has no crown to draw.
    if (record.VipLevel() > 0 && VipInfo::Contains(record.VipLevel()))
        line += Format("<sprite={0}>", record.VipLevel() - 1);
    if (record.IsSystemMessage())
        return line + record.FillteredContent();
    return line + SenderLink(record, isPlayer) + PlayerText(record.FillteredContent());
}

std::string ChatCallMessage(ChatCallColor color, std::string_view text)
{
    return Format("{0}{1}{2}", BroadcastOpenings[color == ChatCallColor::Green ? 0 : 1], text, BroadcastClosing);
}

} // namespace velmor::UIHelper
