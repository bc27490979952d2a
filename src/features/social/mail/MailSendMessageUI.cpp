/*
 * Drives the mail composer from the first filling of its fields to the handover of the finished
 * letter. A Show variant stores the send callback and prepares the inputs, and Send checks and
 * filters what was typed before calling it. ShowReply also leaves a bare title and a count, by
 * which Send tells whether the title is still the reply's own. OnUpdate watches the link between
 * AwaitAnswer and Answered, and turns a loss in that time into one notice after the reconnect.
 */
#include "features/social/mail/MailSendMessageUI.h"

#include "base/Format.h"
#include "data/VelmorSettings.h"
#include "data/text/TextData.h"
#include "framework/net/NetTCPClient.h"
#include "state/PlayerSession.h"
#include "state/requests/Connection.h"
#include "state/rules/social/MailTitle.h"
#include "state/rules/social/TextFilters.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(MailSendMessageUI);

namespace {

constexpr int TitleLimit = 50;
/// Room for the "|" and the count that a reply appends.
constexpr int ReplyTitleLimit = 53;

std::string Filtered(std::string_view typed)
{
    return PlayerSession::Current().Filters().GetFilteredInputString(typed);
}

void Refuse(Text message)
{
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice), TextData::getClientText(message));
}

} // namespace

void MailSendMessageUI::Show(SendMail send)
{
    onSend = std::move(send);
    inputTitle.SetCharacterLimit(TitleLimit);
}

void MailSendMessageUI::Show(std::string_view receiverId, SendMail send)
{
    Show(std::move(send));
    inputReceiver.SetText(receiverId);
    inputReceiver.SetInteractable(false);
}

void MailSendMessageUI::ShowReply(std::string_view title, std::string_view receiverId, std::string_view receiverName,
                                  SendMail send)
{
    Show(std::move(send));
    // The reply goes to the mail's sender whatever the field says, so it must not look editable.
    inputReceiver.SetText(Format("{0}({1})", receiverId, receiverName));
    inputReceiver.SetInteractable(false);
    const UIHelper::MailTitle answered = UIHelper::ProcessMailTitle(title);
    replyCount = UIHelper::NextReplyCount(answered.ReplyCount);
    replyTitle = answered.BareTitle;
    textReplyCount.SetActive(true);
    textReplyCount.SetText(Format("({0})", replyCount));
    inputTitle.SetText(*replyTitle);
    // Must follow the basic Show, which has already put the limit at 50; the wider one set last is
    // the one that holds for a reply.
    inputTitle.SetCharacterLimit(ReplyTitleLimit);
}

void MailSendMessageUI::Send()
{
    if (inputReceiver.GetText().empty())
        return Refuse(Text::MailNoReceiver);
    const std::string content = inputContent.GetText();
    if (content.empty() && !VelmorSettings::CheatEnable())
        return Refuse(Text::NothingWritten);

    // An empty title becomes the untitled text, an untouched reply title gets its count back and
    // skips the filter, and anything else is filtered. A reply title that the player edits is
    // therefore sent without the count.
    const std::string typedTitle = inputTitle.GetText();
    std::string title;
    if (typedTitle.empty())
        title = TextData::getClientText(Text::MailUntitled);
    else if (replyTitle && typedTitle == *replyTitle)
        title = UIHelper::ReplyMailTitle(*replyTitle, replyCount);
    else
        title = Filtered(typedTitle);
    // In a reply the receiver field reads "id(name)", so a callback that needs the plain id must
    // bring its own.
    onSend(title, inputReceiver.GetText(), Filtered(content));
}

void MailSendMessageUI::OnUpdate()
{
    // The server may have delivered the letter just before the link went: sending it again could make two.
    PlayerSession& player = PlayerSession::Current();
    if (!(awaitingAnswer || lostWhileSending) || !player.HasNetwork())
        return;
    Connection& network = player.Network();
    if (awaitingAnswer && network.NetClient().Disconnected()) {
        awaitingAnswer = false;
        lostWhileSending = true;
    }
    if (lostWhileSending && network.NetworkRetryOK && network.NetClient().Connected()) {
        // Cleared before the notice, so that one lost link is reported once and not again on each
        // update.
        lostWhileSending = false;
        Refuse(Text::MailMayHaveGone);
    }
}

} // namespace velmor
