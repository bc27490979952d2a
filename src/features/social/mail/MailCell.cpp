/*
 * Fills one row of a mail list and keeps its expiry text running. Show sets the row up and draws
 * the timer once; OnUpdate then redraws it whenever the server's second changes, until a mail
 * without an expiry takes the row.
 */
#include "features/social/mail/MailCell.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "features/social/mail/MailTexts.h"
#include "state/models/ClientModel.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(MailCell);

namespace {

std::int64_t ServerNow()
{
    return GameFlow::Instance().Client().ServerNow();
}

} // namespace

void MailCell::Show(int row, const GiftPack& gift, bool selected)
{
    Index = row;
    GetNode().SetProperty("unread", gift.IsNew());
    // A mail without goods counts as taken, so it can be selected for deletion at once.
    const bool taken = gift.GotAt() > 0 || gift.IsEmptyGift();
    // Goods not yet taken would be lost with the mail.
    toggleSelected.SetActive(taken);
    ShowSelected(selected);
    objReward.SetActive(!taken);
    title.SetText(MailTexts::Title(gift));
    sender.SetText(MailTexts::Sender(gift));
    date.SetText(MailTexts::Date(gift));
    expiredAt = gift.ExpireAt();
    RefreshTimer();
}

void MailCell::ShowSelected(bool selected) const
{
    // Set silently, so that showing a selection is not mistaken for the player's click.
    toggleSelected.SetOnSilently(selected);
}

void MailCell::OnUpdate()
{
    if (runningTimer && prevSec.Changed(ServerNow()))
        RefreshTimer();
}

void MailCell::RefreshTimer()
{
    // An expiry of zero means that the mail does not expire, and the timer is hidden.
    runningTimer = expiredAt > 0;
    const std::int64_t now = ServerNow();
    // Recorded so that OnUpdate does not redraw again within the same second.
    prevSec.Changed(now);
    objTimer.SetActive(runningTimer);
    if (!runningTimer)
        return;
    // Never below zero: with an expiry at 1000 and a clock at 1003 the row shows 0 and counts as
    // expired.
    const std::int64_t seconds = std::max<std::int64_t>(0, expiredAt - now);
    deleteTimer.SetText(TextData::getClientText(Text::MailExpiresIn, UIHelper::RunningTimer(seconds)));
    GetNode().SetProperty("expired", seconds == 0);
    if (seconds == 0)
        OnExpired();
}

} // namespace velmor
