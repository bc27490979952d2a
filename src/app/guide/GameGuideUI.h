#pragma once

#include "app/guide/GameGuideTab.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// The game's manual: a tab for each group of topics, and the credits. It needs no data from its opener.
class GameGuideUI : public DialogController {
private:
    void OnCreate() override;
    void OnUIStart() override;
    void OnTabChanged(int tabIndex);
    void ShowCredits(bool on);

    List<Toggle> toggles{this, "toggles"};
    Toggle toggleCredits{this, "toggleCredits", &GameGuideUI::ShowCredits};
    Child<GameGuideTab> guideContent{this, "guideContent"};
    Node credits{this, "credits"};
};

} // namespace velmor
