#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// What one general's title gives its holder under the owner's warlord title.
class HeroTitleDetailUI final : public DialogController {
public:
    /// `generalTitle` must be a title that exists.
    void Show(int warlordTitle, int generalTitle);

private:
    Label titleName{this, "titleName"};
    Label bonusStr{this, "bonusStr"};
    Label bonusInt{this, "bonusInt"};
    Label bonusSoldiers{this, "bonusSoldiers"};
    Node rowStr{this, "rowStr"};
    Node rowInt{this, "rowInt"};
    Node rowSoldiers{this, "rowSoldiers"};
};

} // namespace velmor
