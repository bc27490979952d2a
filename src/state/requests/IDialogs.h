#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <cstdint>
#include <string>

namespace velmor {

class GiftPack;

/// What the request layer shows to the player. The UI implements it.
class IDialogs {
public:
    virtual ~IDialogs() = default;

    /// Blocks input. With `delay` the overlay stays invisible for a moment, so that a quick reply does not flash it.
    virtual void ShowLoading(const std::string& message, bool delay, bool fadeIn) = 0;
    /// `onHidden` may be empty. It must run even when the overlay is shown again before it has gone: replies wait on
    /// it.
    virtual void HideLoading(Callback<> onHidden) = 0;

    /// `code` is a `NetErrorKind`.
    virtual void ShowNetError(const std::string& title, int code, const std::string& message, Callback<> onConfirm) = 0;
    virtual void ShowServerError(const std::string& title, const std::string& message, Callback<> onConfirm) = 0;
    virtual void ShowMessage(const std::string& title, const std::string& message) = 0;

    /// Whether `current` covers `need`. When it does not, the player is told what is missing.
    virtual bool CheckRequireCash(int64_t need, int64_t current) = 0;
    virtual bool CheckRequireGold(int64_t need, int64_t current) = 0;

    /// OK closes the dialog and passes on its "do not ask again" toggle. Cancelling calls nothing.
    virtual void ShowConfirmCash2(const std::string& title, const std::string& message, int cash,
                                  Callback<bool> onConfirm) = 0;

    /// An empty title stands for the pop-up's own.
    virtual void ShowGiftRewards(Ref<GiftPack> gift, const std::string& title, bool isBounty) = 0;
};

} // namespace velmor
