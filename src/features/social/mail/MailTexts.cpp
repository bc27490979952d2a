/*
 * Turns a mail's stored fields into the text that is displayed. The presence of a sender id
 * decides the treatment: with one, title and body pass through an escape, without one they are
 * kept as rich text.
 */
#include "features/social/mail/MailTexts.h"

#include "base/Format.h"
#include "data/text/TextData.h"
#include "engine/widgets/RichText.h"
#include "state/models/rewards/GiftPack.h"
#include "state/rules/social/MailTitle.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor::MailTexts {
namespace {

// Without the escape, markup typed by a player would take effect as formatting.
std::string Shown(const GiftPack& mail, std::string_view text)
{
    return IsFromPlayer(mail) ? RichText::Escape(text) : std::string(text);
}

} // namespace

bool IsFromPlayer(const GiftPack& mail)
{
    return !mail.SenderId().empty();
}

std::string Title(const GiftPack& mail)
{
    const UIHelper::MailTitle title = UIHelper::ProcessMailTitle(mail.Title());
    // A bare title "Hello" with count 3 gives "Hello(3)"; with count 0 the stored title is shown
    // whole.
    if (title.ReplyCount > 0)
        return Format("{0}({1})", Shown(mail, title.BareTitle), title.ReplyCount);
    return Shown(mail, mail.Title());
}

std::string Sender(const GiftPack& mail)
{
    const std::string& name = mail.Sender();
    // Only a system mail with an empty name falls back to the standard sender text.
    if (IsFromPlayer(mail))
        return Format(TextData::getClientText(Text::MailFrom), UIHelper::FixStringName(name));
    return Format(TextData::getClientText(Text::MailFrom),
                  name.empty() ? TextData::getClientText(Text::MailSystemSender) : name);
}

std::string Body(const GiftPack& mail)
{
    return Shown(mail, mail.Description());
}

std::string Date(const GiftPack& mail)
{
    return UIHelper::LocalTime(mail.CreateAt()).ToString("HH:mm:ss dd/MM/yyyy");
}

} // namespace velmor::MailTexts
