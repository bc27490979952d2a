/*
 * Reads the command line, builds the services, the scene and the application in that order, and
 * runs the frame loop until it quits. Termination signals only set a flag, which a routine checks
 * once a frame to end the loop in the normal way.
 */
#include "engine/Services.h"
#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"
#include "shell/Application.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

using namespace velmor;

namespace {

constexpr int UsageError = 2;
constexpr std::string_view Usage = "usage: velmor [--profile DIR]\n"
                                   "  --profile DIR  keep preferences and secrets in DIR, not in the user's folder\n";

// A signal handler may do very little, but writing to a volatile sig_atomic_t is allowed, so this
// is all that the handler touches.
volatile std::sig_atomic_t stopRequested = 0;

/// Leaves through the frame loop, so that the stores are saved and the links closed.
Routine QuitOnSignal()
{
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { stopRequested = 1; });
    while (!stopRequested)
        co_await NextFrame();
    Scene::Current().Quit();
}

int Play(const std::string& profile)
{
    Scene::StartPlatform();
    // Locals are destroyed in reverse order: the application goes first, then the signal watch,
    // the scene and the services, so the application never outlives what it uses.
    const auto services = Services::ForDesktop(profile);
    Scene scene;
    RoutineOwner signalWatch;
    signalWatch.StartRoutine(QuitOnSignal());
    const Application application;
    return scene.Run();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Only the exact pair is accepted: "--profile" alone, an empty directory or a third argument
    // leads to the usage text.
    const bool hasProfile = arguments.size() == 2 && arguments[0] == "--profile" && !arguments[1].empty();
    if (!arguments.empty() && !hasProfile) {
        const bool askedForHelp = arguments[0] == "--help";
        (askedForHelp ? std::cout : std::cerr) << Usage;
        return askedForHelp ? EXIT_SUCCESS : UsageError;
    }

    try {
        return Play(hasProfile ? arguments[1] : "");
    } catch (const std::exception& failure) {
        std::cerr << "Velmor cannot start: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
