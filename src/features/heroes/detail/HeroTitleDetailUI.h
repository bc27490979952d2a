#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// What a general's title adds to its hero, with the owner's warlord title.
class HeroTitleDetailUI final : public DialogController {
public:
    void Show(int warlordTitle, int generalTitle) const;

private:
    Label titleName{this, "titleName"};
    Node rowStr{this, "rowStr"};
    Node rowInt{this, "rowInt"};
    Node rowSoldiers{this, "rowSoldiers"};
    Label bonusStr{this, "bonusStr"};
    Label bonusInt{this, "bonusInt"};
    Label bonusSoldiers{this, "bonusSoldiers"};
};

/// Tells what old age does to a hero. Its words are its layout's.
class HeroOldInfoUI final : public DialogController {};

} // namespace velmor
