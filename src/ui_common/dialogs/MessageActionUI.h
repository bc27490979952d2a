#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// A question with named action buttons and a cancel button.
class MessageActionUI : public DialogController {
public:
    enum class ButtonType { ButtonRed, ButtonOrange };

    /// `onAction` gets the index of the button, and the dialog stays open until it is released or cancelled.
    void Show(std::string_view title, std::string_view message, Callback<MessageActionUI&, int> onAction,
              Callback<> onCancel);
    void Cancel() { Close(); }

    void SetNameActions(const std::vector<std::string>& names) const;
    void SetNameCancel(std::string_view name) const { btnCancel.SetCaption(name); }
    void SetTypeActions(const std::vector<ButtonType>& types) const;
    void SetTypeCancel(ButtonType type) const;
    void SetMessageAlignment(TextAlignment alignment) const { textMessage.SetAlignment(alignment); }

private:
    void OnCreate() override;

    Label textMessage{this, "textMessage"};
    List<Button> btnActions{this, "btnActions"};
    Button btnCancel{this, "btnCancel", &MessageActionUI::Cancel};

    Callback<MessageActionUI&, int> onAction;
};

} // namespace velmor
