#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/heroes/HeroDetailCell.h"

namespace velmor {

/// Lists what a hero still holds, and asks to release it all before the hero retires.
class HeroRemovePropertiesUI final : public DialogController {
public:
    /// The dialog stays open after `confirm`, for the opener to close once the server has agreed.
    void Show(Ref<HeroModel> holder, Callback<> confirm);

private:
    void Confirm();

    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Label textConfirm{this, "textConfirm"};
    Label textProperties{this, "textProperties"};
    Button buttonConfirm{this, "buttonConfirm", &HeroRemovePropertiesUI::Confirm};
    Button buttonCancel{this, "buttonCancel", &HeroRemovePropertiesUI::Close};
    Ref<HeroModel> hero;
    Callback<> onConfirm;
};

} // namespace velmor
