#pragma once

#include "ui_common/GameUI.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Opens a dialog over a picture of the screen at the end of this frame. `fill` hands it its data; when the owner of
/// `fill` has gone by then, nothing stays open. Closing releases the dialog and then calls `onClosed`.
template <class T>
void OpenDialog(
    std::string_view path, Callback<T&> fill = [](T&) {}, Callback<> onClosed = {})
{
    const auto open = [fill, onClosed](T& dialog) {
        if (!fill)
            return dialog.Release();
        dialog.Open(onClosed);
        fill(dialog);
    };
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<T>(std::string(path), ui.Owned(open));
}

} // namespace velmor
