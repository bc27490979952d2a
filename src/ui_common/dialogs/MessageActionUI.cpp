/*
 * Shows a question whose action buttons share one callback that receives the dialog and the
 * button's index. The click handlers are added once on creation and read onAction when clicked, so
 * each Show can replace it without adding handlers again.
 */
#include "ui_common/dialogs/MessageActionUI.h"

#include "engine/text/Unicode.h"

namespace velmor {
namespace {

void SetType(const Button& button, MessageActionUI::ButtonType type)
{
    button.SetProperty("red", type == MessageActionUI::ButtonType::ButtonRed);
}

} // namespace

VELMOR_CONTROLLER(MessageActionUI);

void MessageActionUI::OnCreate()
{
    // The index is captured by value, so each button reports its own position: the first gives 0,
    // the second 1.
    for (int index = 0; index < btnActions.Count(); ++index)
        btnActions[index].OnClick().Add(Owned([this, index] { onAction(*this, index); }));
}

void MessageActionUI::Show(std::string_view title, std::string_view message, Callback<MessageActionUI&, int> action,
                           Callback<> onCancel)
{
    SetTitle(Unicode::ToUpper(title));
    textMessage.SetText(message);
    onAction = std::move(action);
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onCancel));
}

void MessageActionUI::SetNameActions(const std::vector<std::string>& names) const
{
    // There must be no more names than buttons in the layout. With fewer, the remaining buttons
    // keep their captions.
    for (int index = 0; index < std::ssize(names); ++index)
        btnActions[index].SetCaption(Unicode::ToUpper(names[index]));
}

void MessageActionUI::SetTypeActions(const std::vector<ButtonType>& types) const
{
    for (int index = 0; index < std::ssize(types); ++index)
        SetType(btnActions[index], types[index]);
}

void MessageActionUI::SetTypeCancel(ButtonType type) const
{
    SetType(btnCancel, type);
}

} // namespace velmor
