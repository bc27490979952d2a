/*
 * Runs the application and the sandbox server in one process, both driven by the frames of `ui`.
 * `Launch` hands the driver `IsMessageOnItsWay`, which polls the server and keeps game time still
 * while a message travels. `Restart` takes down the application, the driver and the services and
 * builds them again around the same server. The remaining methods chain taps, waits and server
 * changes on top of that.
 */
#include "support/ui/Journey.h"

#include "app/launch/InitState.h"
#include "app/launch/LanguageChoice.h"
#include "app/states/GameStates.h"
#include "engine/storage/Preferences.h"
#include "framework/net/NetMessage.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/NetUDPClient.h"
#include "sandbox/world/Role.h"
#include "shell/Application.h"
#include "state/PlayerSession.h"
#include "state/requests/Connection.h"
#include "support/ScriptedDevice.h"

#include <chrono>

namespace velmor {

Journey::Journey(std::string shareFolder) : services(std::move(shareFolder))
{
    // The reset comes first, as it would otherwise wipe out the sandbox's addresses.
    VelmorSettings::Reset();
    server.ConfigureSettings();
    services->Preferences().SetInt(InitState::KEY_INTRO_FINISHED, 1);
    SetLanguage(UILanguage::EN);
}

Journey::~Journey()
{
    // The application ends while the settings it ran with still stand.
    application.reset();
    VelmorSettings::Reset();
}

void Journey::SetLanguage(UILanguage language)
{
    services->Preferences().SetInt(LanguageChoice::PreferenceKey, static_cast<int>(language));
}

void Journey::SetDisplay(const SceneOptions& options)
{
    // The new driver takes the old one's storage, so `ui` still refers to it. The options are kept
    // for `Restart`. A condition given to the old driver is lost, which is why `Launch` sets it.
    driver.emplace(services.Clock(), display = options);
}

void Journey::Launch()
{
    // Needed at each launch, because a restart brings a new `ScriptedHttp`.
    services.Http().UseNetwork();
    ui.HoldClocksWhile([this] { return IsMessageOnItsWay(); });
    application = std::make_unique<Application>(FlowOptions{.ThreadSpeed = 0});
}

void Journey::LaunchToLogin()
{
    Launch();
    WaitForState(GameState::Login);
    ui.WaitUntilGone("LoadingUI");
}

void Journey::Restart()
{
    Restart([] {});
}

void Journey::Restart(const std::function<void()>& beforeLaunch)
{
    application.reset();
    driver.reset();
    services.Restart();
    // The services are new here, but there is no driver yet, so the callback must not touch `ui`.
    beforeLaunch();
    driver.emplace(services.Clock(), display);
    Launch();
}

void Journey::EnterHome(int kingdomId)
{
    LaunchToLogin();
    SignInAndCreateRole(kingdomId);
}

void Journey::SignInAndCreateRole(int kingdomId)
{
    ui.Tap("LoginUI/buttonPlay");
    ui.WaitUntil([this] { return ui.Shows("CreateRoleUI"); }, "the choice of a kingdom");
    // The role is made by a direct call to the flow, not by taps on the screen.
    Flow().NET_CreateRole(RoleName, kingdomId, {});
    WaitForState(GameState::Home);
}

void Journey::ResumeToHome()
{
    ui.WaitFor("RoleLoadUI");
    ui.Tap("RoleLoadUI/buttonPlay");
    WaitForState(GameState::Home);
}

void Journey::Edit(const TestSandbox::Change& change)
{
    server.Edit(change);
    ui.Step(2);
}

void Journey::SettleTheWars()
{
    Edit([](sandbox::Role& role) {
        sandbox::WarMaps& wars = role.Wars.Edit();
        wars.Guild.Finished = wars.DovavOzu.Finished = true;
    });
}

void Journey::WaitForState(GameState state)
{
    ui.WaitUntil([&] { return Flow().States().CurrentState() == state && !SceneDirector::IsRunningTransition(); },
                 "game state " + std::to_string(static_cast<int>(state)));
}

void Journey::TapToOpen(const std::string& button, const std::string& dialog)
{
    ui.Tap(button);
    ui.WaitFor(dialog + "/textTitle");
}

void Journey::ShowOn(const Display& shown)
{
    SetDisplay(shown.Options);
    SetLanguage(shown.Language);
}

void Journey::ConfirmSpending()
{
    // The question gets two frames to appear. If it does not, nothing is tapped.
    ui.Step(2);
    if (ui.Shows("ConfirmCash2UI"))
        TapToLeave("ConfirmCash2UI", "buttonConfirm");
}

void Journey::TapToLeave(const std::string& dialog, const std::string& control)
{
    ui.Tap(dialog + "/" + control);
    ui.WaitUntilGone(dialog);
    ui.Step();
}

std::vector<int> Journey::LastSent(Command command, int fieldCount)
{
    std::vector<int> fields;
    const std::vector<MsgDecode> requests = server.Received(command);
    // A count of 3 reads the keys 0, 1 and 2 of the newest request.
    for (int key = 0; !requests.empty() && key < fieldCount; ++key)
        fields.push_back(requests.back().getInt(key));
    return fields;
}

void Journey::PushSync(FBEncode element)
{
    server.Push(Command::RoleLoad, FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, {std::move(element)}));
    ui.Wait(0.5);
}

bool Journey::IsMessageOnItsWay()
{
    const auto start = std::chrono::steady_clock::now();
    // The server is polled even before the client has a network, and only this call counts towards
    // `serverSeconds`.
    server.Poll();
    serverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!Flow().Player().HasNetwork())
        return false;
    const Connection& network = Flow().Player().Network();
    const NetClient& game = network.NetClient();
    // The chat's replies are read only while the game's link is up: without it, time must pass for a new one.
    if (network.IsConnecting() ||
        (game.Connected() && network.NetChatClient().Connected() && network.NetChatClient().HasOutstandingReply()))
        return true;
    // With 5 messages sent and 4 received, one is still travelling. With equal counts, an awaited
    // reply holds the clock too, unless the sandbox itself keeps it back: then time has to pass
    // before it comes.
    return game.Connected() && (server.Game().MessagesSent() != game.MessagesReceived() ||
                                (game.HasOutstandingReply() && !server.IsHoldingReply()));
}

} // namespace velmor
