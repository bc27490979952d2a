/*
 * Stands in for the user interface by recording each dialog instead of drawing it. Errors and cash
 * questions wait in queues with their callbacks until a test confirms them, oldest first. Messages
 * and rewards are just listed, and shortages are counted.
 */
#include "support/RecordingDialogs.h"

namespace velmor {

namespace {

// Takes the dialog off the queue before running its callback, so a callback that opens another of
// the same kind adds to a queue that no longer holds the answered one. The copy keeps the callback
// alive after the pop.
template <class Dialog, class... Answer>
Dialog Confirm(std::deque<Dialog>& open, Answer... answer)
{
    if (open.empty())
        throw std::logic_error("No such dialog is open");
    const Dialog dialog = open.front();
    open.pop_front();
    dialog.OnConfirm(answer...);
    return dialog;
}

// An exact amount suffices: a need of 100 passes with 100, while 99 fails and counts one shortage.
bool Covers(int64_t current, int64_t need, int& shortages)
{
    if (current < need)
        ++shortages;
    return current >= need;
}

} // namespace

void RecordingDialogs::ShowLoading(const std::string& message, bool, bool)
{
    IsLoading = true;
    LoadingMessage = message;
}

void RecordingDialogs::HideLoading(Callback<> onHidden)
{
    // Cleared before the callback, so that a callback which shows loading again is not
    // overwritten.
    IsLoading = false;
    onHidden();
}

void RecordingDialogs::ShowNetError(const std::string& title, int code, const std::string& message,
                                    Callback<> onConfirm)
{
    NetErrors.push_back({title, message, code, onConfirm});
}

void RecordingDialogs::ShowServerError(const std::string& title, const std::string& message, Callback<> onConfirm)
{
    ServerErrors.push_back({title, message, 0, onConfirm});
}

void RecordingDialogs::ShowMessage(const std::string&, const std::string& message)
{
    Messages.push_back(message);
}

bool RecordingDialogs::CheckRequireCash(int64_t need, int64_t current)
{
    return Covers(current, need, CashShortages);
}

bool RecordingDialogs::CheckRequireGold(int64_t need, int64_t current)
{
    return Covers(current, need, GoldShortages);
}

void RecordingDialogs::ShowConfirmCash2(const std::string& title, const std::string&, int cash,
                                        Callback<bool> onConfirm)
{
    CashQuestions.push_back({title, cash, onConfirm});
}

void RecordingDialogs::ShowGiftRewards(Ref<GiftPack> gift, const std::string& title, bool)
{
    GiftRewards.push_back({gift, title});
}

RecordingDialogs::Error RecordingDialogs::ConfirmNetError()
{
    return Confirm(NetErrors);
}

RecordingDialogs::Error RecordingDialogs::ConfirmServerError()
{
    return Confirm(ServerErrors);
}

RecordingDialogs::CashQuestion RecordingDialogs::ConfirmCash(bool noAskAgain)
{
    return Confirm(CashQuestions, noAskAgain);
}

} // namespace velmor
