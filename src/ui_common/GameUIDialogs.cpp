// The dialogs of GameUI that are loaded for one showing.

#include "ui_common/GameUI.h"
#include "ui_common/dialogs/ConfirmCash2UI.h"
#include "ui_common/dialogs/ConfirmCashUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/MessageUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {
namespace {

// Serves as the cancel callback of the action and cash dialogs, which take it apart from the
// answer.
Callback<> Releases(DialogController& dialog)
{
    return dialog.Owned(&DialogController::Release);
}

/// When nobody is there to take the answer, the dialog just goes.
template <class Dialog, class... Args>
Callback<Args...> Answers(Dialog& dialog, Callback<Dialog&, Args...> onConfirm)
{
    // Binds the dialog as the first argument, so a Callback<ConfirmCash2UI&, bool> becomes the
    // Callback<bool> that the dialog calls. A given onConfirm takes over the duty to release, as
    // nothing here does it afterwards.
    return dialog.Owned([&dialog, onConfirm](Args... args) {
        if (onConfirm)
            onConfirm(dialog, args...);
        else
            dialog.Release();
    });
}

void OpenMessage(std::string_view path, const std::string& title, const std::string& message, TextAlignment alignment,
                 float width, GameUI::MessageCallback onConfirm)
{
    // The texts arrive as references but are captured by value, because the dialog is filled only
    // when it opens, after the caller may have dropped them. Instance throws if there is no
    // GameUI, and then nothing is opened.
    OpenDialog<MessageUI>(path, GameUI::Instance().Owned([=](MessageUI& dialog) {
        dialog.Show(title, message, alignment, width, Answers(dialog, onConfirm));
    }));
}

void OpenAction(std::string_view path, const std::string& title, const std::string& message,
                Callback<MessageActionUI&> onInstanceCreated, Callback<MessageActionUI&, int> onAction)
{
    OpenDialog<MessageActionUI>(path, GameUI::Instance().Owned([=](MessageActionUI& dialog) {
        // onAction goes in directly and not through Answers, so an action never releases the
        // dialog from here. The caller's callback has to do it.
        dialog.Show(title, message, onAction, Releases(dialog));
        // Runs after Show, so the button names it sets go onto a dialog that is already filled.
        onInstanceCreated(dialog);
    }));
}

} // namespace

void GameUI::ShowMessage(const std::string& title, const std::string& message)
{
    // The nullptr selects the overload with a callback; with two arguments this method would call
    // itself. Answers later finds the callback empty and releases the dialog.
    ShowMessage(title, message, nullptr);
}

void GameUI::ShowMessage(const std::string& title, const std::string& message, MessageCallback onConfirm)
{
    ShowMessage(title, message, TextAlignment::Center, MessageUI::DefaultWidth, std::move(onConfirm));
}

void GameUI::ShowMessage(const std::string& title, const std::string& message, TextAlignment alignment, float width,
                         MessageCallback onConfirm)
{
    OpenMessage("UI/MessageUI", title, message, alignment, width, std::move(onConfirm));
}

void GameUI::ShowInfo(const std::string& title, const std::string& message, MessageCallback onConfirm)
{
    ShowInfo(title, message, TextAlignment::Center, MessageUI::DefaultWidth, std::move(onConfirm));
}

void GameUI::ShowInfo(const std::string& title, const std::string& message, TextAlignment alignment, float width,
                      MessageCallback onConfirm)
{
    // Differs from ShowMessage only in the layout that is loaded. Both fill a MessageUI in the
    // same way.
    OpenMessage("UI/InfoUI", title, message, alignment, width, std::move(onConfirm));
}

void GameUI::ShowMessageTimer(const std::string& title, const std::string& message, std::int64_t stopAt,
                              MessageCallback onConfirm)
{
    OpenDialog<MessageUI>("UI/MessageTimerUI", Owned([=](MessageUI& dialog) {
                              // Answers gives the timer dialog the same rule as a plain message:
                              // without onConfirm, the answer releases it.
                              dialog.ShowTimer(title, message, stopAt, Answers(dialog, onConfirm));
                          }));
}

void GameUI::ShowMessageAction(const std::string& title, const std::string& message,
                               Callback<MessageActionUI&> onInstanceCreated, Callback<MessageActionUI&, int> onAction)
{
    OpenAction("UI/MessageActionUI", title, message, std::move(onInstanceCreated), std::move(onAction));
}

void GameUI::ShowMessageAction2(const std::string& title, const std::string& message,
                                Callback<MessageActionUI&> onInstanceCreated, Callback<MessageActionUI&, int> onAction)
{
    OpenAction("UI/MessageAction2UI", title, message, std::move(onInstanceCreated), std::move(onAction));
}

void GameUI::ShowConfirmCash(const std::string& title, const std::string& message, int cash,
                             Callback<ConfirmCashUI&> onInstanceCreated, Callback<ConfirmCashUI&> onConfirm)
{
    const auto fill = [=](ConfirmCashUI& dialog) {
        // Two separate ways out: confirming goes to onConfirm, or releases the dialog when that is
        // empty, while cancelling just releases it.
        dialog.Show(title, message, cash, Answers(dialog, onConfirm), Releases(dialog));
        onInstanceCreated(dialog);
    };
    OpenDialog<ConfirmCashUI>("UI/ConfirmCashUI", Owned(fill));
}

void GameUI::ShowConfirmCashCost(const std::string& title, const std::string& message, int resourceId, int cash,
                                 std::int64_t available, Callback<ConfirmCashUI&> onInstanceCreated,
                                 Callback<ConfirmCashUI&> onConfirm)
{
    // Loads the same layout as ShowConfirmCash but fills it through ShowCost, which also takes the
    // resource and the amount available. The captures are copies here too, since filling happens
    // later.
    const auto fill = [=](ConfirmCashUI& dialog) {
        dialog.ShowCost(title, message, resourceId, cash, available, Answers(dialog, onConfirm), Releases(dialog));
        onInstanceCreated(dialog);
    };
    OpenDialog<ConfirmCashUI>("UI/ConfirmCashUI", Owned(fill));
}

void GameUI::ShowConfirmCash2(const std::string& title, const std::string& message, int cash,
                              Callback<ConfirmCash2UI&> onInstanceCreated, Callback<ConfirmCash2UI&, bool> onConfirm)
{
    const auto fill = [=](ConfirmCash2UI& dialog) {
        // The bool that the dialog reports passes through Answers unchanged and reaches onConfirm
        // as its second argument.
        dialog.Show(title, message, cash, Answers(dialog, onConfirm), Releases(dialog));
        onInstanceCreated(dialog);
    };
    OpenDialog<ConfirmCash2UI>("UI/ConfirmCash2UI", Owned(fill));
}

void GameUI::ShowConfirmCash2(const std::string& title, const std::string& message, int cash, Callback<bool> onConfirm)
{
    // This onConfirm receives only the flag and has no dialog to release, so the wrapper releases
    // it, and does so before the callback runs. The nullptr stands for onInstanceCreated, as there
    // is nothing more to set up.
    ShowConfirmCash2(title, message, cash, nullptr, Owned([onConfirm](ConfirmCash2UI& dialog, bool noAskAgain) {
                         dialog.Release();
                         onConfirm(noAskAgain);
                     }));
}

} // namespace velmor
