#include "engine/device/Analytics.h"
#include "journey/tutorial/TutorialJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;

class TutorialCheckpointsJourney : public TutorialJourney {};

// Each checkpoint's replay reopens its screens from the home of a role that has played that far.
TEST_F(TutorialCheckpointsJourney, ClosedAfterEachCheckpointItResumesThereAndGoesOnToTheEnd)
{
    EnterAsNewRole();
    std::vector<int> checkpoints = Checkpoints(1);
    checkpoints.pop_back();
    for (const int checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint);
        PlayOn([&] { return Client().IndexModel().TutorialStep() == checkpoint; });
        ASSERT_FALSE(HasFatalFailure());
        ExpectResumeFrom(checkpoint);
    }
    PlayOn();
    EXPECT_EQ(Client().IndexModel().TutorialStep(), 1000);
    // The agent that hears every event, for the scripted analytics starts unavailable after a restart.
    EXPECT_THAT(Events(true), ElementsAre(IAnalyticsService::EventTutorialComplete));
}

} // namespace
} // namespace velmor
