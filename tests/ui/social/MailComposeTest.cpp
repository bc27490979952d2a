/*
 * Opens the mail composer as a reply or with a fixed receiver, fills it in as a player would and
 * records what its send callback is given. A reply's title carries its count after a bar, which
 * the dialog splits off for display and puts back on sending.
 */
#include "features/social/mail/MailSendMessageUI.h"
#include "support/ui/CommonUi.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

struct Sent {
    std::string Title, Receiver, Content;
    bool operator==(const Sent&) const = default;
};

class MailCompose : public CommonUi {
protected:
    /// Opens the composer; `fill` picks its form.
    void Open(std::function<void(MailSendMessageUI&, MailSendMessageUI::SendMail)> fill)
    {
        OpenDialog<MailSendMessageUI>(
            "UI/MailSendMessageUI", Owned([this, fill](MailSendMessageUI& dialog) {
                // Both callbacks are wrapped: the outer runs when the dialog is there, the inner
                // when the mail is sent.
                fill(dialog, Owned([this](const std::string& title, const std::string& to, const std::string& content) {
                         sent.push_back({title, to, content});
                     }));
            }));
        ui.WaitFor("MailSendMessageUI/buttonSend");
    }

    void Reply(std::string_view title)
    {
        // The title is copied into a string because the callback may run after the viewed text is
        // gone.
        Open([title = std::string(title)](MailSendMessageUI& dialog, MailSendMessageUI::SendMail send) {
            dialog.ShowReply(title, "812", "Wren", std::move(send));
        });
    }

    std::vector<Sent> sent;
};

TEST_F(MailCompose, AReplyKeepsItsReceiverAndCountsOnFromTheTitleAnswered)
{
    struct Case {
        const char* answered;
        const char* shown;
        const char* count;
        const char* sentTitle;
    };
    for (const Case& reply :
         {Case{"Truce?", "Truce?", "(1)", "Truce?|1"}, Case{"Truce?|4", "Truce?", "(5)", "Truce?|5"},
          Case{"x|-5", "x|-5", "(1)", "x|-5|1"}, Case{"Long|2147483647", "Long", "(2147483647)", "Long|2147483647"}}) {
        SCOPED_TRACE(reply.answered);
        sent.clear();
        Reply(reply.answered);
        EXPECT_EQ(ui.Read("MailSendMessageUI/inputReceiver"), "812(Wren)");
        EXPECT_FALSE(Input(ui.Find("MailSendMessageUI/inputReceiver")).IsInteractable());
        EXPECT_EQ(ui.Read("MailSendMessageUI/inputTitle"), reply.shown);
        EXPECT_EQ(ui.Read("MailSendMessageUI/textReplyCount"), reply.count);
        ui.Type("MailSendMessageUI/inputContent", "Until spring.");
        ui.Tap("MailSendMessageUI/buttonSend");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().Title, reply.sentTitle);
        ui.Tap("MailSendMessageUI/buttonClose");
        // The next pass opens a dialog of the same name, so the old one must be gone or it could
        // be found instead.
        ui.WaitUntilGone("MailSendMessageUI");
    }
}

TEST_F(MailCompose, AnEditedTitleIsFilteredAndCarriesNoCount)
{
    Reply("Truce?|4");
    // Without this edit the title would go out as Truce?|5.
    ui.Type("MailSendMessageUI/inputTitle", "Truce? No.");
    ui.Type("MailSendMessageUI/inputContent", "Never.");
    ui.Tap("MailSendMessageUI/buttonSend");
    EXPECT_THAT(sent, testing::ElementsAre(Sent{"Truce? No.", "812(Wren)", "Never."}));
}

TEST_F(MailCompose, AFixedReceiverCannotBeChangedAndATitleHoldsFiftyUnits)
{
    // Unlike a reply, this form is given no name, so the receiver is shown without brackets.
    Open([](MailSendMessageUI& dialog, MailSendMessageUI::SendMail send) { dialog.Show("812", std::move(send)); });
    EXPECT_EQ(ui.Read("MailSendMessageUI/inputReceiver"), "812");
    EXPECT_FALSE(Input(ui.Find("MailSendMessageUI/inputReceiver")).IsInteractable());
    EXPECT_EQ(Input(ui.Find("MailSendMessageUI/inputTitle")).CharacterLimit(), 50);
    EXPECT_FALSE(ui.Shows("MailSendMessageUI/textReplyCount"));
}

} // namespace
} // namespace velmor
