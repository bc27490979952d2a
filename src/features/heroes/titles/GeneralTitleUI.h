#pragma once

#include "features/heroes/titles/GeneralTitleCell.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// The warlord and the holders of the generals' titles, and the way to change them.
class GeneralTitleUI final : public DialogController {
public:
    /// Shows at once; closing runs `onClose`, which releases the screen.
    void Show(Callback<> onClose);
    void Refresh();
    void RefreshCells();
    void OnUIRefresh() override;

    void ShowDetail();
    void ChangeWarlord();
    void ChangeHero(const GeneralTitleCell& cell);

private:
    void OnCreate() override;

    Child<HeroDetailCell> heroDetailCell{this, "heroDetailCell"};
    Label warlordName{this, "warlordName"};
    List<GeneralTitleCell> titleCells{this, "titleCells"};
    Button buttonDetail{this, "buttonDetail", &GeneralTitleUI::ShowDetail};
    Button buttonWarlord{this, "buttonWarlord", &GeneralTitleUI::ChangeWarlord};
    ChangeWatch heroesVersion;
};

} // namespace velmor
