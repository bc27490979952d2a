#include "ui_common/dialogs/DialogController.h"

#include "ui_common/GameUI.h"

namespace velmor {

void DialogController::Open(Callback<> onClosed)
{
    const Callback<> onClose = Owned([this, onClosed] {
        Release();
        onClosed();
    });
    if (GetNode().HasProperty("instant") && Property<bool>("instant"))
        dialogAnim->ShowInstantlyAndHideNoAnim(onClose);
    else
        dialogAnim->PlayShow(onClose);
}

void DialogController::Close()
{
    dialogAnim->Close();
}

void DialogController::Release()
{
    GameUI::Instance().ReleaseUI(this, !Property<bool>("keepInstance"));
}

} // namespace velmor
