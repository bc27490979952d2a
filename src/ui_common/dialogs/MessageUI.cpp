/*
 * Shows a message with one or two buttons and can count down to a server time. Whether a cancel
 * callback was given decides what confirming and closing do, and the countdown is redrawn from
 * OnUIRefresh.
 */
#include "ui_common/dialogs/MessageUI.h"

#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(MessageUI);

void MessageUI::Show(std::string_view title, std::string_view message, Callback<> confirm, Callback<> cancel)
{
    Show(title, message, TextAlignment::Center, DefaultWidth, std::move(confirm), std::move(cancel));
}

void MessageUI::Show(std::string_view title, std::string_view message, TextAlignment alignment, float width,
                     Callback<> confirm, Callback<> cancel)
{
    GetNode().SetProperty("dialogWidth", width);
    SetTitle(title);
    textMessage.SetText(message);
    textMessage.SetAlignment(alignment);
    buttonCancel.SetActive(static_cast<bool>(cancel));
    onConfirm = std::move(confirm);
    // Must follow the line that fills onConfirm, which serves as the close callback when there is
    // no cancel.
    dialogAnim->ShowInstantlyAndHideNoAnim(cancel ? cancel : onConfirm);
}

void MessageUI::ShowTimer(std::string_view title, std::string_view message, std::int64_t stopAt, Callback<> confirm,
                          Callback<> cancel)
{
    Show(title, message, std::move(confirm), std::move(cancel));
    stopTimer = stopAt;
    RefreshTimer();
}

void MessageUI::OnUIRefresh()
{
    // Compares whole seconds, so the text is redrawn at most once a second however often the
    // refresh comes.
    if (runningTimer && ToInt(Time::Now()) != preSec)
        RefreshTimer();
}

void MessageUI::Confirm()
{
    // Without a cancel button, closing already runs onConfirm; calling it here as well would run
    // it twice.
    if (buttonCancel.IsActive())
        onConfirm();
    else
        Close();
}

void MessageUI::RefreshTimer()
{
    preSec = ToInt(Time::Now());
    const std::int64_t remaining = stopTimer - PlayerSession::Current().Client().ServerNow();
    // Zero still counts as running, so the timer is shown at 0 and hidden at -1, after which
    // refreshes leave it alone.
    runningTimer = remaining >= 0;
    textTimer.SetActive(runningTimer);
    if (runningTimer)
        textTimer->SetText(UIHelper::RunningTimer(remaining));
}

} // namespace velmor
