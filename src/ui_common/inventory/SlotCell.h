#pragma once

#include "engine/Widgets.h"
#include "framework/ui/DeferredPart.h"

namespace velmor {

/// The base of the square cells that hold one piece, item or gem.
class SlotCell : public Controller {
public:
    void RefreshSelected(bool selected) const { objSelected.SetActive(selected); }

    /// Raised only where the layout says `tappable`. A table reuses its cells, so it calls `Set` on this, not `Add`.
    Signal<>& OnClick() const { return tapArea.OnClick(); }

private:
    // Choosing makes the frame, so even a const refresh changes it.
    mutable DeferredPart<Node> objSelected{this, "selectedPart"};
    Button tapArea{this, "tapArea"};
};

} // namespace velmor
