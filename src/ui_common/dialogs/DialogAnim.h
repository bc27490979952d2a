#pragma once

#include "engine/scene/Fields.h"

namespace velmor {

/// Sits beside a dialog's controller: slides the layout's `rootAnim` in and out, and closes it on the back key.
/// A full screen that only wants the back key needs no `rootAnim`.
class DialogAnim : public Controller {
public:
    /// Each of these starts a showing. `onClose` runs when the dialog has gone, and usually releases it.
    void PlayShow(Callback<> onClose);
    void ShowInstantlyAndHideWithAnim(Callback<> onClose);
    void ShowInstantlyAndHideNoAnim(Callback<> onClose);

    /// Does nothing while locked or already closing.
    void Close();
    void SetClose(bool locked) { closeLocked = locked; }

    /// While a tutorial plays, the back key closes no dialog: the steps point into them.
    static void HoldBackKey(bool held) { backKeyHeld = held; }

private:
    void OnUpdate() override;
    bool MayTakeBackKey() const;
    void PutInPlace(Callback<> callback, bool instantClose);
    void SetHeight(float height) const;
    Routine SlideIn();
    Routine SlideOut();

    Optional<Node> rootAnim{this, "rootAnim"};

    Callback<> onClose;
    bool showAndHideNoAnim = false;
    bool closeLocked = false;
    RoutineHandle slidingOut;

    static inline bool backKeyHeld = false;
};

} // namespace velmor
