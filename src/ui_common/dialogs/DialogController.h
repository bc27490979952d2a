#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIController.h"
#include "ui_common/dialogs/DialogAnim.h"

namespace velmor {

/// The base of every dialog whose layout is a `Dialog`. Open one with `OpenDialog`.
class DialogController : public UIController {
public:
    /// Slides in, and from then on closing releases the dialog and calls `onClosed`. `OpenDialog` does this.
    void Open(Callback<> onClosed = {});

    /// What the close button and the back key do.
    void Close();
    /// Takes the dialog away at once, without calling back.
    void Release();

    void SetTitle(std::string_view title) const { textTitle.SetText(title); }

protected:
    Child<DialogAnim> dialogAnim{this};

private:
    Label textTitle{this, "textTitle"};
    Button buttonClose{this, "buttonClose", &DialogController::Close};
};

} // namespace velmor
