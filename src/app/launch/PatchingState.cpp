/*
 * Takes the client from its start to the login. Enter loads the tables, fills the server settings,
 * sets the network up and opens the title picture, all in one go; the slower work then runs as
 * routines that await each other, so frames go on while a manifest or a bundle is on its way. A
 * table that fails stops the sequence, a manifest that fails is tried again without limit, and a
 * bundle that fails is logged and passed over.
 */
#include "app/launch/PatchingState.h"

#include "app/GameFlow.h"
#include "app/launch/ServerChoice.h"
#include "app/launch/StartScreen.h"
#include "app/launch/WebContent.h"
#include "app/states/GameStates.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetBundles.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/RichText.h"
#include "state/GameData.h"
#include "state/PlayerSession.h"
#include "state/requests/ServerEndpoints.h"
#include "ui_common/GameUI.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

namespace {

constexpr const char* BundleVariant = "hd";
constexpr int PooledBackgrounds = 4;

// In seconds.
constexpr double ManifestRetryDelay = 1;
constexpr double DelayBetweenScreens = 0.15;

// Not from the client texts, which may be what is damaged.
void ShowLoadError(const LoadError& error)
{
    Log::Warning("The game data could not be loaded: " + error.Message());
    // The error text is escaped so that none of its characters are read as markup in the dialog.
    GameUI::Instance().ShowServerError(
        "Error", "The game data is damaged. Please install the game again.\n" + RichText::Escape(error.Message()),
        [] { Scene::Current().Quit(); });
}

} // namespace

void PatchingState::Enter()
{
    if (const auto error = LoadGameData(Services::Current().Resources()))
        return ShowLoadError(*error);
    // Comes before the title picture, which shows the server's name and the version status that
    // ResetGateConfigs sets.
    LoadServerConfigs();
    startScreen.Show();
    StartRoutine(PreloadResources());
}

void PatchingState::Execute()
{
    GameUI::Instance().CheckShowExitGame();
}

void PatchingState::LoadServerConfigs()
{
    flow.Server().ResetGateConfigs();
    const auto& server = flow.Server().ServerConfigInfo();
    flow.Player().SetupNetwork({server.GameIP, server.GamePort, server.ChatIP, server.ChatPort, threadSpeed});
    flow.Web().Fetch(server);
}

Routine PatchingState::PreloadResources()
{
    // Holds for the life of this state object, so a later entry goes straight to the login.
    if (!loadedAssetBundles)
        co_await PreloadAssetBundles();
    GameUI::Instance().InitPoolBackgrounds(PooledBackgrounds);
    flow.States().ChangeState(GameState::Login);
    // Owned apart from the state, so that it goes on behind the login.
    preloadingScreens.StartRoutine(PreloadScreens());
}

Routine PatchingState::PreloadAssetBundles()
{
    GameUI::Instance().ShowLoading(TextData::getClientText(Text::DownloadingAssets), true, false);
    co_await LoadManifest();
    co_await DownloadBundles(VelmorAssets::PreloadBundles());
    co_await UIHelper::LoadUISprites();
    // Set last, so that a run dropped halfway starts over at the next entry.
    loadedAssetBundles = true;
}

Routine PatchingState::LoadManifest()
{
    AssetBundles& bundles = Services::Current().Bundles();
    for (;;) {
        // The whole setup is repeated at each try, so that nothing left by a failed one is relied
        // upon.
        bundles.Reset();
        bundles.SetActiveVariants({BundleVariant});
        bundles.SetSourceFolder(AssetBundles::DefaultSourceFolder());

        const Owner waiting;
        // No value means that the answer is still out, an empty string is success, and anything
        // else is the reason of a failure.
        std::optional<std::string> error;
        bundles.Initialize(waiting.Owned([&error](const std::string& outcome) { error = outcome; }));
        while (!error)
            co_await NextFrame();
        if (error->empty())
            co_return;
        Log::Warning("The bundle manifest could not be loaded: " + *error);
        co_await Seconds(ManifestRetryDelay);
    }
}

Routine PatchingState::DownloadBundles(std::vector<std::string> names)
{
    const Owner waiting;
    // The bundles are asked for together, and a failed one lowers the count like a good one, so it
    // cannot hold up the login. Three names with one failure still go 3, 2, 1, 0; an empty list
    // waits for no frame.
    std::size_t remaining = names.size();
    for (const std::string& name : names)
        Services::Current().Bundles().Download(name, waiting.Owned([&remaining, name](const std::string& error) {
            if (!error.empty())
                Log::Warning(Format("The bundle \"{0}\" could not be loaded: {1}", name, error));
            --remaining;
        }));
    while (remaining > 0)
        co_await NextFrame();
}

// The screens that open from a cached instance are made while the login shows, one at a time, rather than before it.
Routine PatchingState::PreloadScreens()
{
    GameUI& ui = GameUI::Instance();
    for (const std::string& path : VelmorAssets::PreloadUIs()) {
        // The pause comes before the first screen too: five screens are spread over at least 0.75
        // seconds.
        co_await Seconds(DelayBetweenScreens);
        Guarded(path, [&] { ui.PreloadUI(path, true); });
    }
}

} // namespace velmor
