#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class BattleRewardHeroExp;
class FightingScript;
class GiftItemCell;
class GiftResourceCell;

/// The outcome of a battle for the one who watches it: won or lost, what the heroes learned, and a win's spoils.
class BattleRewardUI final : public DialogController {
public:
    /// Shown at once. The opener releases it in `onExit`, which the close button runs.
    void Show(Ref<FightingScript> results, Callback<> onReport, Callback<> onExit);

    bool ViewerWon() const { return won; }

private:
    void ShowReport() { onReport(); }
    void Exit() { dialogAnim->Close(); }

    Animator objWin{this, "objWin"};
    Animator objLose{this, "objLose"};
    Template<BattleRewardHeroExp> heroTemplate{this, "heroTemplate"};
    Template<GiftResourceCell> resourceSample{this, "resourceSample"};
    Template<GiftItemCell> itemSample{this, "itemSample"};
    Node objSpoils{this, "objSpoils"};
    Button buttonReport{this, "buttonReport", &BattleRewardUI::ShowReport};
    Button buttonExit{this, "buttonExit", &BattleRewardUI::Exit};

    Callback<> onReport;
    bool won = false;
};

} // namespace velmor
