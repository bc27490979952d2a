/*
 * Walks the quest book's six tabs, the hero choice and the chest dialog on every display, checking
 * each screen for tidiness and taking its shot.
 */
#include "journey/events/QuestBookJourney.h"
#include "support/ui/Displays.h"

namespace velmor {
namespace {

class QuestBookOnADisplay : public QuestBookJourney, public testing::WithParamInterface<Display> {
protected:
    void ShotHere(std::string_view screen)
    {
        ui.ExpectTidy(screen);
        Shot(Format("{0}-{1}", screen, GetParam().Name));
    }
};

// Every tab and dialog of the quest book keeps its texts whole in either language, on every shape.
TEST_P(QuestBookOnADisplay, EveryScreenHasRoom)
{
    // The display is set before the home is entered, so that every screen is built for it.
    ShowOn(GetParam());
    EnterHome();
    OpenBook();
    ShotHere("chapter");
    // The timed tab comes last because the hero dialog below opens from one of its cells.
    for (const auto& [toggle, screen] : {std::pair{"toggleMain", "main"},
                                         {"toggleDaily", "daily"},
                                         {"toggleAchievement", "goals"},
                                         {"toggleGuild", "guild"},
                                         {"toggleTimeLimit", "timed"}}) {
        ShowTab(toggle);
        ShotHere(screen);
    }
    TapToOpen("tabTimeLimit/TimeLimitQuestCell[0]/objDoQuest", "QuestAssignHeroUI");
    ui.Tap("QuestAssignHeroUI/heroSelectList/HeroSelectCell[0]");
    ShotHere("hero");
    TapToLeave("QuestAssignHeroUI");
    ShowTab("toggleDaily");
    TapToOpen("tabDaily/buttonReward1", "DailyRewardBonusUI");
    ShotHere("chest");
}

INSTANTIATE_TEST_SUITE_P(Shapes, QuestBookOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
