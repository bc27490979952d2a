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
    GameUI& ui = GameUI::Instance();
    // The overlay layer's dialogs are never destroyed, and only closing one takes the layer down with it.
    if (GetNode().Parent() == ui.RootOverlayUI)
        Close();
    else
        ui.ReleaseUI(this, !Property<bool>("keepInstance"));
}

} // namespace velmor
