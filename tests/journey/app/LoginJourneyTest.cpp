#include "app/launch/ServerChoice.h"
#include "app/states/GameStates.h"
#include "data/text/TextData.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/RequestDispatcher.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class LoginJourney : public Journey {
protected:
    /// Waits for the dialog with that text, and taps its OK.
    void Acknowledge(const std::string& text)
    {
        ui.WaitUntil([&] { return ui.ShowsText(text); }, text);
        ui.Tap("MessageUI/buttonConfirm");
    }

    void Acknowledge(Text text) { Acknowledge(TextData::getClientText(text)); }

    void Play()
    {
        ui.WaitUntilGone("LoadingUI");
        ui.Tap("LoginUI/buttonPlay");
    }
};

TEST_F(LoginJourney, ARestartReturnsWithTheStoredSession)
{
    EnterHome();
    EXPECT_TRUE(Flow().Player().IsRoleLoaded);
    EXPECT_FALSE(ui.Shows("StartUI"));

    Restart();
    ui.WaitFor("RoleLoadUI");
    EXPECT_EQ(ui.Read("RoleLoadUI/roleName"), RoleName);
    ui.Shot("app/role");
    ResumeToHome();
    EXPECT_EQ(Client().IndexModel().RoleId(), RoleName);
}

TEST_F(LoginJourney, TheNameIsCheckedAndClosingTheKingdomChoiceLogsOut)
{
    LaunchToLogin();
    ui.Shot("app/login");
    Play();
    ui.WaitFor("CreateRoleUI");
    ui.Shot("app/kingdom");

    ui.Tap("CreateRoleUI/buttonConfirm");
    Acknowledge(Text::RoleNameEmpty);
    ui.Type("inputRoleId", "The Admin");
    ui.PressEnter();
    Acknowledge(Text::RoleNameRefused);
    EXPECT_TRUE(server.Received(Command::CreateRole).empty());

    server.RefuseNext(1, "That name is taken.");
    ui.Type("inputRoleId", RoleName);
    ui.Tap("CreateRoleUI/buttonConfirm");
    Acknowledge("That name is taken.");

    ui.Tap("CreateRoleUI/buttonClose");
    EXPECT_FALSE(ui.Shows("CreateRoleUI"));
    EXPECT_TRUE(ui.Shows("LoginUI"));
    EXPECT_EQ(services->ProtectedStore().GetString("Session"), "");
}

} // namespace
} // namespace velmor
