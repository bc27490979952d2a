/*
 * Runs the sandbox servers as a console program until it is told to stop. It reads the options,
 * sets the signal handlers, loads the language, game data and settings, and then polls the servers
 * in a loop. LoadRealm has to come before Serve, since the handlers use what it loads. Bad
 * arguments end with UsageError, and an exception from loading or serving ends with EXIT_FAILURE.
 */
#include "base/Strings.h"
#include "data/Locale.h"
#include "data/VelmorSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Mailbox.h"
#include "engine/resources/Resources.h"
#include "sandbox/Sandbox.h"
#include "state/GameData.h"

#include <csignal>
#include <iostream>

namespace {

using namespace velmor;

/// Those of the sample settings.
constexpr sandbox::Ports DefaultPorts{.Game = 7401, .Chat = 7402, .Web = 7403};
constexpr int TickMilliseconds = 100;
constexpr int UsageError = 2;

// A signal handler may interrupt the loop anywhere, so it only sets this flag, whose type is made
// for that.
volatile std::sig_atomic_t stopRequested = 0;

struct Options {
    sandbox::Ports Ports = DefaultPorts;
    /// New roles start with the tutorials behind them.
    bool SkipTutorial = false;
    /// New roles' arena seasons run in minutes, so that a vote or a round can be tried by hand.
    bool FastArena = false;
};

std::optional<Options> ReadOptions(std::span<char*> arguments)
{
    Options read;
    // Both maps point into `read`, so a value found by name is written straight to its field.
    const std::map<std::string_view, uint16_t*> ports{
        {"--game-port", &read.Ports.Game}, {"--chat-port", &read.Ports.Chat}, {"--web-port", &read.Ports.Web}};
    const std::map<std::string_view, bool*> switches{{"--skip-tutorial", &read.SkipTutorial},
                                                     {"--fast-arena", &read.FastArena}};
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (const auto found = switches.find(arguments[i]); found != switches.end()) {
            *found->second = true;
            continue;
        }
        // A missing or unreadable number becomes -1 and fails the same check as an unknown name.
        // Port 0 passes.
        const int port = i + 1 < arguments.size() ? ParseInt(arguments[i + 1]).value_or(-1) : -1;
        if (!ports.contains(arguments[i]) || port < 0 || port > UINT16_MAX)
            return std::nullopt;
        *ports.at(arguments[i]) = static_cast<uint16_t>(port);
        // Steps over the value just read, so it is not taken for an option.
        ++i;
    }
    return read;
}

void LoadRealm()
{
    Locale::SetLanguageId(static_cast<int>(UILanguage::EN));
    Mailbox mailbox;
    const Resources resources(mailbox, Resources::DefaultShareFolder());
    if (const auto error = LoadGameData(resources))
        throw std::runtime_error(error->Message());
    // The handlers share the client's limits, such as the blacklist's length; without services they are read here.
    const auto settings = resources.LoadText(VelmorSettings::ResourceName);
    if (!settings)
        throw std::runtime_error(std::string("The resource ") + VelmorSettings::ResourceName + " is missing");
    VelmorSettings::Use(VelmorSettings::Parse(*settings));
}

void Serve(const Options& options)
{
    const SystemClock clock;
    sandbox::Sandbox servers(clock, options.Ports);
    // The options are set before the first Poll, so they hold for the first role made.
    servers.WithWorld([&options](sandbox::World& world) {
        world.SkipTutorial = options.SkipTutorial;
        world.FastArena = options.FastArena;
    });
    const sandbox::Ports& ports = servers.BoundPorts();
    std::cout << "Listening on 127.0.0.1: game " << ports.Game << ", chat " << ports.Chat << ", web " << ports.Web
              << std::endl;
    // A signal is noticed when the current wait and poll are done.
    while (stopRequested == 0) {
        servers.Wait(TickMilliseconds);
        servers.Poll();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The first argument is the program's own name and is skipped.
    const auto options = ReadOptions(std::span(argv, static_cast<size_t>(argc)).subspan(1));
    if (!options) {
        std::cerr << "Usage: velmor-sandbox [--game-port N] [--chat-port N] [--web-port N] [--skip-tutorial] "
                     "[--fast-arena]\n";
        return UsageError;
    }
    // Set before loading, so a signal during LoadRealm makes Serve leave its loop at the first
    // test.
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { stopRequested = 1; });
    try {
        LoadRealm();
        Serve(*options);
    } catch (const std::exception& error) {
        std::cerr << "velmor-sandbox: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
