#pragma once

#include "app/states/StateHandler.h"

#include <string>
#include <vector>

namespace velmor {

class GameFlow;
class StartScreen;

/// Loads the tables, sets the network up, and readies the pictures before the login and the cached screens behind it.
class PatchingState final : public StateHandler {
public:
    PatchingState(GameFlow& flow, StartScreen& startScreen, int threadSpeed)
        : flow(flow), startScreen(startScreen), threadSpeed(threadSpeed)
    {
    }

    void Enter() override;
    void Execute() override;

private:
    void LoadServerConfigs();
    Routine PreloadResources();
    Routine PreloadAssetBundles();
    Routine LoadManifest();
    Routine DownloadBundles(std::vector<std::string> names);
    Routine PreloadScreens();

    GameFlow& flow;
    StartScreen& startScreen;
    int threadSpeed;
    bool loadedAssetBundles = false;
    RoutineOwner preloadingScreens;
};

} // namespace velmor
