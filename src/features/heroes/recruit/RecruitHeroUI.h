#pragma once

#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

class RecruitHeroTabExplore;
class RecruitHeroTabRecruit;
class RecruitHeroTabSummon;

/// Where heroes are gained: recruiting, summoning a chosen one, and patrols. The instance is kept between openings.
class RecruitHeroUI final : public TabbedDialog {
public:
    RecruitHeroUI();

    /// Always starts on the recruiting tab.
    void Show();

    void OnUIRefresh() override;
    void OnUIRemoved() override;

private:
    void RefreshNotifyExplore();

    Tab toggleRecruit{this, "toggleRecruit", "tabRecruit", Text::Recruit};
    Tab toggleSummon{this, "toggleSummon", "tabSummon", Text::SummonTitle};
    Tab toggleExplore{this, "toggleExplore", "tabExplore", Text::PatrolTitle};
    Child<RecruitHeroTabRecruit> tabRecruit;
    Child<RecruitHeroTabSummon> tabSummon;
    Child<RecruitHeroTabExplore> tabExplore;
    Node imageNotifyExplore{this, "imageNotifyExplore"};
    ChangeWatch versionExplore;
};

} // namespace velmor
