#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

struct GeneralTitleInfo;

/// One general's title in a warlord title's list: what it gives under that warlord.
class GeneralTitleInfoCell final : public Controller {
public:
    void ShowTitleInfo(const GeneralTitleInfo& info, int bonus) const;

private:
    Label titleName{this, "titleName"};
    Label bonusLeft{this, "bonusLeft"};
    Label bonusRight{this, "bonusRight"};
};

/// A warlord title: the glory it needs, what it gives, and what each general's title gives under it.
class GeneralTitleDetail final : public Controller {
public:
    void ShowWarlordTitle(int titleId);

private:
    Label warlordName{this, "warlordName"};
    Label glory{this, "glory.label"};
    Label bonusStr{this, "bonusStr.label"};
    Label bonusInt{this, "bonusInt.label"};
    Label bonusSoldiers{this, "bonusSoldiers.label"};
    Template<GeneralTitleInfoCell> templateStr{this, "templateStr"};
    Template<GeneralTitleInfoCell> templateInt{this, "templateInt"};
};

/// The warlord title that the player holds beside the next one.
class GeneralTitleDetailUI final : public DialogController {
public:
    void Show();

private:
    Child<GeneralTitleDetail> fromTitle{this, "fromTitle"};
    Child<GeneralTitleDetail> toTitle{this, "toTitle"};
    Node objLine{this, "objLine"};
};

} // namespace velmor
