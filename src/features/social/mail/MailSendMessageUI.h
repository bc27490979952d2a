#pragma once

#include "ui_common/dialogs/DialogController.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmor {

/// Collects receiver, title and content, and hands them, filtered, to its caller, who sends them and closes it.
class MailSendMessageUI final : public DialogController {
public:
    /// Title, receiver, content.
    using SendMail = Callback<const std::string&, const std::string&, const std::string&>;

    void Show(SendMail send);
    /// The receiver cannot be changed.
    void Show(std::string_view receiverId, SendMail send);
    /// Answers a mail: the title keeps its bare form and the next reply count.
    void ShowReply(std::string_view title, std::string_view receiverId, std::string_view receiverName, SendMail send);

    void Send();
    /// The letter is on its way: a link lost before the answer leaves the player to judge whether it arrived.
    void AwaitAnswer() { awaitingAnswer = true; }
    void Answered() { awaitingAnswer = false; }

    int ReplyCount() const { return replyCount; }

private:
    void OnUpdate() override;

    Input inputReceiver{this, "inputReceiver"};
    Input inputTitle{this, "inputTitle"};
    Input inputContent{this, "inputContent"};
    Label textReplyCount{this, "textReplyCount"};
    Button buttonSend{this, "buttonSend", &MailSendMessageUI::Send};

    SendMail onSend;
    int replyCount = 0;
    /// The bare title of the mail answered.
    std::optional<std::string> replyTitle;
    bool awaitingAnswer = false;
    bool lostWhileSending = false;
};

/// Sends the mail, and closes the dialog once the server has taken it; a refusal leaves the player's text.
void SendMailAndClose(MailSendMessageUI& dialog, const std::string& receiverId, const std::string& title,
                      const std::string& content);

} // namespace velmor
