#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

struct ResearchPosInfo;

/// What the dialogs of one position share: what it does, its effect now and its effect at the next level.
class ResearchLevelDialog : public DialogController {
protected:
    void ShowHead(const ResearchPosInfo& position, int level);

private:
    Image researchIcon{this, "researchIcon"};
    Label description{this, "description"};
    Node pips{this, "pips"};
    Label effectLeft{this, "effectLeft"};
    Node leftNone{this, "leftNone"};
    Label nextLevel{this, "nextLevel"};
    Label effectRight{this, "effectRight"};
    Node rightNone{this, "rightNone"};
};

} // namespace velmor
