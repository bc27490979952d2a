/*
 * Keeps one tab's list of mails in step with its model and opens the mail that the player picks.
 * Reload takes a fresh list, drops selections that are no longer listed and notes the model's
 * version, which OnSwitch and RefreshChanged compare to avoid needless reloads. FillRow binds each
 * cell to SelectMail and ShowMail, which find the mail through the cell's Index. Reload and
 * SelectMail end in UpdateHost, which tells the enclosing window the count and whether anything is
 * selected.
 */
#include "features/social/mail/MailTabInbox.h"

#include "app/GameFlow.h"
#include "features/social/mail/MailBoxUI.h"
#include "features/social/mail/MailCell.h"
#include "features/social/mail/MailInboxDetailUI.h"
#include "state/models/ClientModel.h"
#include "state/models/social/InboxModel.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(MailTabInbox);

InboxModel& MailTabInbox::Data() const
{
    ClientModel& client = GameFlow::Instance().Client();
    return isTabMessage ? client.MailMsg() : client.MailInbox();
}

void MailTabInbox::OnCreate()
{
    mailBoxUI = GetNode().FindInParents<MailBoxUI>();
    tableMails.SetActive(false);
}

void MailTabInbox::OnSwitch(bool active)
{
    tableMails.SetActive(active);
    if (!active)
        return;
    // The table gets its source on the first showing only; later showings reload just when the
    // model's version has moved.
    if (!hasSource) {
        hasSource = true;
        tableMails.SetSource(*this, {.rowCount = [this] { return static_cast<int>(inbox.size()); },
                                     .fillRow = [this](int row) { FillRow(row); }});
        Reload(true);
    } else if (versionInbox.Changed(Data().Version())) {
        Reload(true);
    }
    UpdateHost();
}

void MailTabInbox::RefreshChanged()
{
    if (hasSource && versionInbox.Changed(Data().Version()))
        Reload(false);
}

void MailTabInbox::Reload(bool forceReload)
{
    const std::size_t shownRows = inbox.size();
    inbox = Data().ListedMails(GameFlow::Instance().Client().ServerNow());
    // With 3 and 7 selected and a new list of 7 and 9, only 7 stays selected, so the selection
    // never names a mail that this list lacks.
    std::erase_if(selectedMails, [this](int id) {
        return std::ranges::none_of(inbox, [id](const Ref<GiftPack>& mail) { return mail->Id() == id; });
    });
    // Called to note the version just read; the result is not needed. Without it the next
    // RefreshChanged would take the same change for a new one.
    versionInbox.Changed(Data().Version());
    // If 10 rows become 9 the table is rebuilt, while 10 that stay 10 are refilled in place,
    // unless the caller forces the rebuild.
    if (forceReload || inbox.size() != shownRows)
        tableMails.ReloadData();
    else
        tableMails.RefreshVisibleRows();
    objNoMail.SetActive(inbox.empty());
    UpdateHost();
}

void MailTabInbox::Clean()
{
    // hasSource stays set, so a later OnSwitch does not attach the source again and leaves it to
    // this watch to call for a reload.
    versionInbox.Reset();
    inbox.clear();
    selectedMails.clear();
}

void MailTabInbox::FillRow(int row)
{
    MailCell& cell = tableMails.Dequeue<MailCell>();
    const GiftPack& mail = *inbox.at(static_cast<std::size_t>(row));
    // Show may change the toggle of a cell that still carries the handler of an earlier row; the
    // flag keeps SelectMail from taking that for a tap.
    ignoreSelect = true;
    cell.Show(row, mail, selectedMails.contains(mail.Id()));
    ignoreSelect = false;
    cell.toggleSelected.OnChanged().Set(Owned([this, &cell](bool) { SelectMail(cell); }));
    cell.buttonOpen.OnClick().Set(Owned([this, &cell] { ShowMail(cell); }));
}

void MailTabInbox::SelectMail(MailCell& cell)
{
    if (ignoreSelect)
        return;
    const int id = inbox.at(static_cast<std::size_t>(cell.Index))->Id();
    // The stored set decides, not the toggle's own value: each accepted change flips the mail's
    // membership, and ShowSelected then brings the cell into line.
    const bool selected = !selectedMails.contains(id);
    if (selected)
        selectedMails.insert(id);
    else
        selectedMails.erase(id);
    cell.ShowSelected(selected);
    UpdateHost();
}

void MailTabInbox::UpdateHost() const
{
    if (!mailBoxUI)
        return;
    mailBoxUI->UpdateSelectedMails(!selectedMails.empty());
    mailBoxUI->UpdateMailCount(static_cast<int>(inbox.size()));
}

void MailTabInbox::ShowMail(const MailCell& cell)
{
    // Holds its own reference, since a Reload may replace the list while the read request is still
    // out.
    const Ref<GiftPack> mail = inbox.at(static_cast<std::size_t>(cell.Index));
    if (!mail->IsNew())
        return ShowMsg(mail);
    // A failed read still opens the mail: the server's error has been shown by then.
    GameFlow::Instance().NET_ReadMsg(mail->Id(), !isTabMessage, Owned([this, mail](bool) { ShowMsg(mail); }));
}

void MailTabInbox::ShowMsg(const Ref<GiftPack>& gift)
{
    const int id = gift->Id();
    const bool isInbox = !isTabMessage;
    OpenDialog<MailInboxDetailUI>(
        "UI/MailInboxDetailUI", Owned([this, gift, id, isInbox](MailInboxDetailUI& detail) {
            // Held weakly because the player may close the mail before the server answers; the
            // list is then still read again.
            const Weak<MailInboxDetailUI> shown = detail;
            // Whatever the outcome, the list is read again and the mail closes.
            const auto reloadAndClose = Owned([this, shown](bool) {
                Reload(false);
                if (shown)
                    shown->Close();
            });
            detail.ShowMail(gift,
                            Owned([id, reloadAndClose] { GameFlow::Instance().NET_GetRewardMsg(id, reloadAndClose); }),
                            Owned([id, isInbox, reloadAndClose] {
                                GameFlow::Instance().NET_RemoveMsg({id}, isInbox, reloadAndClose);
                            }));
        }));
}

} // namespace velmor
