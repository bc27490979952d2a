/*
 * Runs the mail window, where two mail tabs share one group of widgets and the news has its own. A
 * tab pick switches the old group off and the new one on; activeGroup points to whichever is
 * shown, and activeInbox to the same tab when it holds mail, or to nothing on the news. On refresh
 * the shown mail tab updates itself, and the mail badges follow the versions of their models.
 * Deleting sends the selected ids to the server, after a question if any of them is unread.
 */
#include "features/social/mail/MailBoxUI.h"

#include "app/GameFlow.h"
#include "app/launch/WebContent.h"
#include "data/text/TextData.h"
#include "features/social/mail/MailSendMessageUI.h"
#include "features/social/mail/MailTabInbox.h"
#include "features/social/news/MailTabNews.h"
#include "state/models/ClientModel.h"
#include "state/models/social/InboxModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <vector>

namespace velmor {

VELMOR_CONTROLLER(MailBoxUI);

namespace {

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

} // namespace

void MailBoxUI::OnCreate()
{
    for (const Toggle* toggle : {&toggleAll, &toggleMessage, &toggleNews})
        toggle->OnChanged().Add(Owned([this, toggle](bool on) { OnTabChanged(*toggle, on); }));
}

void MailBoxUI::Show()
{
    // If the toggle is already on, setting it would change nothing, so the handler is called
    // directly to get the first group shown.
    if (toggleAll.IsOn())
        OnTabChanged(toggleAll, true);
    else
        toggleAll.SetOn(true);
    UpdateNotifyInbox();
    UpdateNotifyMsg();
    UpdateNotifyNews();
}

void MailBoxUI::OnTabChanged(const Toggle& toggle, bool on)
{
    if (!on)
        return;
    // Toggles are told apart by address, which is why the handler takes a reference to the member
    // itself.
    const bool isNews = &toggle == &toggleNews;
    // This has to come before activeGroup is replaced, or the old group would stay switched on.
    SwitchActiveGroup(false);
    objGroupInbox.SetActive(!isNews);
    if (isNews) {
        // The news is marked as read first, so that the badge is worked out from the new state.
        GameFlow::Instance().Web().ReadNews();
        UpdateNotifyNews();
        activeGroup = tabNews;
        activeInbox = nullptr;
    } else {
        activeInbox = &toggle == &toggleAll ? tabAll : tabMessage;
        activeGroup = activeInbox;
    }
    SwitchActiveGroup(true);
}

void MailBoxUI::SwitchActiveGroup(bool active) const
{
    // Nothing is active before the first tab pick and after OnUIRemoved.
    if (activeGroup)
        activeGroup->Switch(active);
}

void MailBoxUI::OnUIActive()
{
    SwitchActiveGroup(true);
}

void MailBoxUI::OnUIDeactive()
{
    SwitchActiveGroup(false);
}

void MailBoxUI::OnUIRefresh()
{
    // Only the mail tab on screen is refreshed, while the badges below are kept up for both
    // mailboxes.
    if (activeInbox)
        activeInbox->RefreshChanged();
    if (versionInbox.Changed(Client().MailInbox().Version()))
        UpdateNotifyInbox();
    if (versionMsg.Changed(Client().MailMsg().Version()))
        UpdateNotifyMsg();
}

void MailBoxUI::OnUIRemoved()
{
    tabAll->Clean();
    tabMessage->Clean();
    tabNews->Clean();
    // The group is switched off while the pointer still leads to it. Clearing both pointers then
    // makes a later OnUIActive or OnUIRefresh leave the tabs alone.
    SwitchActiveGroup(false);
    activeGroup = nullptr;
    activeInbox = nullptr;
}

void MailBoxUI::UpdateNotifyInbox()
{
    // Show calls this directly, so the version is recorded here too; otherwise the next refresh
    // would repeat the work.
    versionInbox.Changed(Client().MailInbox().Version());
    objNotifyAll.SetActive(Client().MailInbox().CheckGotNewGift());
}

void MailBoxUI::UpdateNotifyMsg()
{
    versionMsg.Changed(Client().MailMsg().Version());
    objNotifyMsg.SetActive(Client().MailMsg().CheckGotNewGift());
}

void MailBoxUI::UpdateNotifyNews() const
{
    objNotifyNews.SetActive(GameFlow::Instance().Web().IsNotifyNews());
}

void MailBoxUI::UpdateSelectedMails(bool showDelete) const
{
    objDelete.SetActive(showDelete);
}

void MailBoxUI::UpdateMailCount(int count) const
{
    totalMails.SetText(Format("{0}/{1}", count, InboxModel::MAX_INBOX_SIZE));
}

MailTabInbox& MailBoxUI::SelectedMailTab() const
{
    // Any toggle other than the first leads to the message tab, the news included.
    return toggleAll.IsOn() ? *tabAll : *tabMessage;
}

void MailBoxUI::DeleteSelectedMails()
{
    MailTabInbox& tab = SelectedMailTab();
    // The ids are copied because the selection can change before the player or the server answers.
    const std::vector<int> ids(tab.SelectedMails().begin(), tab.SelectedMails().end());
    const bool isInbox = toggleAll.IsOn();
    // Only mail that is both new and selected counts: if 7 and 8 are new and just 7 is selected, 7
    // brings up the question; with neither selected, nothing is asked.
    const bool hasUnread = std::ranges::any_of(tab.Inbox(), [&tab](const Ref<GiftPack>& mail) {
        return mail->IsNew() && tab.SelectedMails().contains(mail->Id());
    });
    // The tab may be gone when the reply arrives, so it is held weakly and tested before the
    // reload.
    const Weak<MailTabInbox> shown = tab;
    if (!hasUnread) {
        GameFlow::Instance().NET_RemoveMsg(ids, isInbox, Owned([shown](bool removed) {
                                               if (removed && shown)
                                                   shown->Reload(false);
                                           }));
        return;
    }
    GameUI::Instance().ShowMessageAction(
        TextData::getClientText(Text::Notice), TextData::getClientText(Text::MailDeleteUnread),
        [](MessageActionUI& question) {
            question.SetNameActions({TextData::getClientText(Text::DeleteMails)});
            question.SetNameCancel(TextData::getClientText(Text::KeepMails));
        },
        Owned([ids, isInbox, shown](MessageActionUI& question, int) {
            // Held weakly because the reload comes first and the question is tested again before
            // it is closed.
            const Weak<MessageActionUI> asked = question;
            GameFlow::Instance().NET_RemoveMsg(ids, isInbox, question.Owned([shown, asked](bool removed) {
                // A refusal leaves the question up, to try again or cancel.
                if (!removed)
                    return;
                if (shown)
                    shown->Reload(false);
                if (asked)
                    asked->Close();
            }));
        }));
}

void MailBoxUI::NewMessage()
{
    OpenDialog<MailSendMessageUI>("UI/MailSendMessageUI", GameUI::Instance().Owned([](MailSendMessageUI& compose) {
        // The composer hands over title, receiver, content, while SendMailAndClose takes the
        // receiver first. All three are strings, so a mix-up would still compile.
        compose.Show(compose.Owned(
            [&compose](const std::string& title, const std::string& receiver, const std::string& content) {
                SendMailAndClose(compose, receiver, title, content);
            }));
    }));
}

} // namespace velmor
