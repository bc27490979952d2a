#pragma once

#include "base/Callback.h"

#include <string>

// The flows that dialogs repeat, written once.

namespace velmor::UIHelper {

/// Opens the research tree where the locked feature is unlocked, and calls back once the tree has closed.
using OpenResearch = void (*)(Callback<> onClosed);

/// The message that a feature is locked, with one action that opens its research and closes the message behind it.
void RequireResearch(const std::string& title, const std::string& message, OpenResearch openResearch);

/// Asks before a top-quality piece is used up as material; the action is named `action`. `send` gets what closes
/// the question, for once the request has succeeded.
void ConfirmTopQualityMaterial(const std::string& action, Callback<Callback<>> send);

/// The reply handler of a request that `dialog` made for `owner`: on success the dialog, while still open, takes
/// `step`; then `then` runs. A failure changes nothing, and the sender has already said why.
template <class Dialog>
Callback<bool> OnSuccess(const Owner& owner, Dialog& dialog, void (Dialog::*step)(), Callback<> then)
{
    return owner.Owned([open = Weak<Dialog>(dialog), step, then = std::move(then)](bool success) {
        if (!success)
            return;
        if (open)
            (*open.*step)();
        then();
    });
}

/// For a dialog that stays open for another go: it redraws.
template <class Dialog>
Callback<bool> RedrawOnSuccess(const Owner& owner, Dialog& dialog, Callback<> then)
{
    return OnSuccess<Dialog>(owner, dialog, &Dialog::Refresh, std::move(then));
}

/// For a dialog that has done its work once the request succeeds: it closes.
template <class Dialog>
Callback<bool> CloseOnSuccess(const Owner& owner, Dialog& dialog, Callback<> then)
{
    return OnSuccess<Dialog>(owner, dialog, &Dialog::Close, std::move(then));
}

} // namespace velmor::UIHelper
