#include "ui_common/dialogs/DialogController.h"

#include "ui_common/GameUI.h"

namespace velmor {

void DialogController::Open(Callback<> onClosed)
{
    dialogAnim->PlayShow(Owned([this, onClosed] {
        Release();
        onClosed();
    }));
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
