#pragma once

#include "state/requests/IDialogs.h"

#include <deque>
#include <utility>
#include <vector>

namespace velmor {

/// Keeps what the request layer shows, and lets a test answer it. The overlay hides at once.
class RecordingDialogs : public IDialogs {
public:
    struct Error {
        std::string Title;
        std::string Message;
        /// Zero for an error of the server.
        int Code = 0;
        Callback<> OnConfirm;
    };

    struct CashQuestion {
        std::string Title;
        int Cash = 0;
        Callback<bool> OnConfirm;
    };

    struct Rewards {
        Ref<GiftPack> Gift;
        std::string Title;
    };

    void ShowLoading(const std::string& message, bool delay, bool fadeIn) override;
    void HideLoading(Callback<> onHidden) override;
    void ShowNetError(const std::string& title, int code, const std::string& message, Callback<> onConfirm) override;
    void ShowServerError(const std::string& title, const std::string& message, Callback<> onConfirm) override;
    void ShowMessage(const std::string& title, const std::string& message) override;
    bool CheckRequireCash(int64_t need, int64_t current) override;
    bool CheckRequireGold(int64_t need, int64_t current) override;
    void ShowConfirmCash2(const std::string& title, const std::string& message, int cash,
                          Callback<bool> onConfirm) override;
    void ShowGiftRewards(Ref<GiftPack> gift, const std::string& title, bool isBounty) override;

    /// Each presses OK on the oldest open dialog of its kind and returns it. Throws when none is open.
    Error ConfirmNetError();
    Error ConfirmServerError();
    CashQuestion ConfirmCash(bool noAskAgain = false);

    bool IsLoading = false;
    std::string LoadingMessage;
    /// The dialogs that are still open.
    std::deque<Error> NetErrors;
    std::deque<Error> ServerErrors;
    std::deque<CashQuestion> CashQuestions;
    std::vector<std::string> Messages;
    std::vector<Rewards> GiftRewards;
    int CashShortages = 0;
    int GoldShortages = 0;
};

} // namespace velmor
