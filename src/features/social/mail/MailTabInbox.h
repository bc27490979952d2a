/*
 * Declares a mailbox tab that holds its own list of mails and the ids selected among them. Rows
 * are positions in that list while the selection goes by id, so a new list can shift rows without
 * moving the selection to another mail.
 */
#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/UIGroup.h"

#include <set>
#include <vector>

namespace velmor {

class GiftPack;
class InboxModel;
class MailBoxUI;
class MailCell;

/// One mail box of the mailbox window: system mail, or the letters of other players.
class MailTabInbox final : public UIGroup {
public:
    InboxModel& Data() const;
    bool IsTabMessage() const { return isTabMessage; }
    const std::set<int>& SelectedMails() const { return selectedMails; }
    const std::vector<Ref<GiftPack>>& Inbox() const { return inbox; }

    // True rebuilds the table in any case; false does so only when the number of rows differs.
    void Reload(bool forceReload);
    /// Every frame while the tab is shown.
    void RefreshChanged();
    void Clean();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void FillRow(int row);
    void SelectMail(MailCell& cell);
    void ShowMail(const MailCell& cell);
    void ShowMsg(const Ref<GiftPack>& gift);
    void UpdateHost() const;

    const bool isTabMessage = Property<bool>("isTabMessage");
    TableView tableMails{this, "tableMails"};
    Node objNoMail{this, "objNoMail"};

    // May be empty, so UpdateHost checks it before each use.
    Weak<MailBoxUI> mailBoxUI;
    std::vector<Ref<GiftPack>> inbox;
    std::set<int> selectedMails;
    ChangeWatch versionInbox;
    bool hasSource = false;
    // True only while FillRow shows a cell.
    bool ignoreSelect = false;
};

} // namespace velmor
