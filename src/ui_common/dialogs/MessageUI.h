#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// A message with an OK button, and optionally a cancel button and a countdown.
class MessageUI : public DialogController {
public:
    static constexpr float DefaultWidth = 610;

    /// Without `onCancel`, OK and the back key both close it with `onConfirm`. With it, OK leaves the dialog open.
    void Show(std::string_view title, std::string_view message, Callback<> onConfirm, Callback<> onCancel = {});
    void Show(std::string_view title, std::string_view message, TextAlignment alignment, float width,
              Callback<> onConfirm, Callback<> onCancel = {});
    /// `stopAt` is a server time.
    void ShowTimer(std::string_view title, std::string_view message, std::int64_t stopAt, Callback<> onConfirm,
                   Callback<> onCancel = {});
    void SetTimerColor(Color color) const { textTimer->SetColor(color); }

    void OnUIRefresh() override;

private:
    void Confirm();
    void RefreshTimer();

    Label textMessage{this, "textMessage"};
    Optional<Label> textTimer{this, "textTimer"};
    Button buttonConfirm{this, "buttonConfirm", &MessageUI::Confirm};
    Button buttonCancel{this, "buttonCancel", &DialogController::Close};

    Callback<> onConfirm;
    std::int64_t stopTimer = 0;
    bool runningTimer = false;
    int preSec = 0;
};

} // namespace velmor
