/*
 * Declares the mail window's controller, which owns the three tabs and points weakly at the one in
 * use. The tabs' content is kept by the tab classes; this class holds what they share: the badges,
 * the count and the delete button.
 */
#pragma once

#include "engine/Widgets.h"
#include "features/social/mail/MailTabInbox.h"
#include "features/social/news/MailTabNews.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// The player's mail, the letters of other players and the news, each on its tab with a badge.
class MailBoxUI final : public DialogController {
public:
    void Show();

    void NewMessage();
    void DeleteSelectedMails();
    // Shows or hides the delete button; the selection itself stays with the mail tab.
    void UpdateSelectedMails(bool showDelete) const;
    void UpdateMailCount(int count) const;

    void OnUIActive() override;
    void OnUIDeactive() override;
    void OnUIRefresh() override;
    void OnUIRemoved() override;

private:
    void OnCreate() override;
    void OnTabChanged(const Toggle& toggle, bool on);
    void UpdateNotifyInbox();
    void UpdateNotifyMsg();
    void UpdateNotifyNews() const;
    // The tab whose selection a delete acts on, chosen by the toggle and not by activeInbox.
    MailTabInbox& SelectedMailTab() const;
    void SwitchActiveGroup(bool active) const;

    Toggle toggleAll{this, "toggleAll"};
    Toggle toggleMessage{this, "toggleMessage"};
    Toggle toggleNews{this, "toggleNews"};
    // Shown for both mail tabs and hidden for the news.
    Node objGroupInbox{this, "objGroupInbox"};
    Child<MailTabInbox> tabAll{this, "tabAll"};
    Child<MailTabInbox> tabMessage{this, "tabMessage"};
    Child<MailTabNews> tabNews{this, "tabNews"};
    Label totalMails{this, "totalMails"};
    Button objDelete{this, "objDelete", &MailBoxUI::DeleteSelectedMails};
    Button buttonNewMessage{this, "buttonNewMessage", &MailBoxUI::NewMessage};
    Node objNotifyAll{this, "objNotifyAll"};
    Node objNotifyMsg{this, "objNotifyMsg"};
    Node objNotifyNews{this, "objNotifyNews"};

    // The versions the two mail badges were last worked out from.
    ChangeWatch versionInbox;
    ChangeWatch versionMsg;
    Weak<UIGroup> activeGroup;
    // The same tab as activeGroup when that holds mail, empty on the news; the two are set
    // together.
    Weak<MailTabInbox> activeInbox;
};

} // namespace velmor
