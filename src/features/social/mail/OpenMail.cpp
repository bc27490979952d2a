/*
 * Opens the mailbox and the composer, and ties the composer to the send request. The callback
 * given to the composer leads to SendMailAndClose, which marks the wait, sends the letter and
 * closes the dialog on success.
 */
#include "features/social/mail/OpenMail.h"

#include "app/GameFlow.h"
#include "features/social/mail/MailBoxUI.h"
#include "features/social/mail/MailSendMessageUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void ShowMailBox(Callback<> onClosed)
{
    OpenDialog<MailBoxUI>(
        "UI/MailBoxUI", [](MailBoxUI& mailBox) { mailBox.Show(); }, std::move(onClosed));
}

void OpenMailComposer(std::string receiverId, Callback<> onClosed)
{
    OpenDialog<MailSendMessageUI>(
        "UI/MailSendMessageUI", GameUI::Instance().Owned([receiverId](MailSendMessageUI& dialog) {
            // The fixed id is the target, never the field's text.
            dialog.Show(receiverId, dialog.Owned([&dialog, receiverId](const std::string& title, const std::string&,
                                                                       const std::string& content) {
                SendMailAndClose(dialog, receiverId, title, content);
            }));
        }),
        std::move(onClosed));
}

void SendMailAndClose(MailSendMessageUI& dialog, const std::string& receiverId, const std::string& title,
                      const std::string& content)
{
    // Marked before the request goes out: if the answer came at once and this ran afterwards, the
    // wait would never be cleared.
    dialog.AwaitAnswer();
    GameFlow::Instance().NET_SendMsg(receiverId, title, content, dialog.Owned([&dialog](bool sent) {
        // Cleared on a refusal too, so that a link lost while the player edits the text raises no
        // notice about a letter already answered.
        dialog.Answered();
        if (sent)
            dialog.Close();
    }));
}

} // namespace velmor
