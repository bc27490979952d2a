#include "engine/device/Analytics.h"
#include "journey/tutorial/TutorialJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;

class MainTutorialJourney : public TutorialJourney {
protected:
    void PlaysToTheEnd()
    {
        EnterAsNewRole();
        EXPECT_EQ(Flow().PlayingTutorialStep(), 1);
        PlayOn();
        EXPECT_THAT(Saved(), ElementsAreArray(Checkpoints(1)));
        EXPECT_EQ(Client().IndexModel().TutorialStep(), 1000);
        EXPECT_THAT(Events(), ElementsAre(IAnalyticsService::EventTutorialBegin, IAnalyticsService::EventTutorialComplete));
        EXPECT_THAT(Events(true), Contains(IAnalyticsService::EventTutorialComplete));
        ui.WaitFor("TutorialTestUI");
    }
};

TEST_F(MainTutorialJourney, ANewRolePlaysFromTheIntroToTheQuiz)
{
    PlaysToTheEnd();
}

TEST_F(MainTutorialJourney, ANewVietnameseRolePlaysFromTheIntroToTheQuiz)
{
    SetLanguage(UILanguage::VN);
    PlaysToTheEnd();
}

} // namespace
} // namespace velmor
