#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// A learned tactic in full, with forgetting (only when its list is full) and priority (for every slot but the first).
class ChienPhapDetailUI final : public DialogController {
public:
    void Show(int cpId, int slotIdx, bool full, bool isViewOnly, Callback<ChienPhapDetailUI&> onRemove,
              Callback<ChienPhapDetailUI&> onPriority);
    /// Asks first.
    void Remove();
    void SetPriority() { onSetPriority(*this); }

private:
    Label description{this, "description"};
    Label difficulty{this, "difficulty"};
    Label activeEffect{this, "activeEffect"};
    Label passiveEffect{this, "passiveEffect"};
    Image icon{this, "icon.picture"};
    Button objRemove{this, "objRemove", &ChienPhapDetailUI::Remove};
    Button objPriority{this, "objPriority", &ChienPhapDetailUI::SetPriority};

    Callback<ChienPhapDetailUI&> onRemove;
    Callback<ChienPhapDetailUI&> onSetPriority;
};

} // namespace velmor
