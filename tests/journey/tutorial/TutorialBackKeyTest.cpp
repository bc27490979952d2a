#include "base/Format.h"
#include "data/ids/BuildingType.h"
#include "data/tables/world/CastleInfo.h"
#include "engine/scene/Scene.h"
#include "journey/tutorial/TutorialJourney.h"
#include "state/models/ClientModel.h"

#include <array>

namespace velmor {
namespace {

using sandbox::Role;

class TutorialBackKey : public TutorialJourney {};

// The back key would close the screen that the steps point into, and the next step would wait for it with input off.
TEST_F(TutorialBackKey, LeavesAScreensOwnTutorialItsScreen)
{
    EnterHome();
    Edit([](Role& role) { role.ContextTutorials[20] = 0; });
    ui.Tap(Format("HomeUI/castle{0}", CastleInfo::Get(1).Type));
    WaitForState(GameState::Castle);
    ui.Tap(Format("CastleBuildingsDetail/plot{0}", BuildingType::House));
    ui.WaitFor("HouseUI");
    ui.WaitUntil([this] { return Waits(); }, "the first talk");

    ui.PressBack();
    ui.Wait(1);
    EXPECT_TRUE(ui.Shows("HouseUI"));

    PlayOn();
    ui.WaitUntil([this] { return !ui.Shows("LoadingUI"); }, "the finishing save");
    EXPECT_EQ(Client().GetContextTutorialStep(20), 1000);
    EXPECT_TRUE(Scene::Current().IsInputEnabled());
    // Once it is over, the key closes the screens again.
    ui.CloseWithBack(std::array{"HouseInfoDetailUI", "HouseUI"});
}

// The hold on the key outlived the game that was closed in the middle of its tutorial.
TEST_F(TutorialBackKey, ClosedDuringTheTutorialTheGameGivesTheKeyBackToItsScreensOnceItIsOver)
{
    EnterAsNewRole();
    ui.WaitUntil([this] { return Waits(); }, "the first step");
    Edit([](Role& role) {
        role.TutorialStep = 1000;
        role.GotTutorialReward = true;
        role.ContextTutorials[20] = 1000;
    });
    Restart();
    ResumeToHome();
    ui.Tap(Format("HomeUI/castle{0}", CastleInfo::Get(1).Type));
    WaitForState(GameState::Castle);
    ui.Tap(Format("CastleBuildingsDetail/plot{0}", BuildingType::House));
    ui.WaitFor("HouseUI");
    ui.CloseWithBack(std::array{"HouseUI"});
}

} // namespace
} // namespace velmor
