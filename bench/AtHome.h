#pragma once

#include "support/ui/Journey.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace velmor {

/// A player at home, once the arrival has died down.
class AtHome final : public Journey {
public:
    AtHome();

    /// From a tap on the control to the first drawing of what it shows, in seconds of real time. The driver's own
    /// searches of the screen between the frames are left out.
    struct Showing {
        double Frames = 0;
        double SlowestFrame = 0;
        double Drawing = 0;
        /// The part of the frames that the sandbox spent answering, which a real server does elsewhere.
        double Server = 0;
        int FrameCount = 0;
        /// Pages that the process touched for the first time, in every thread: memory that is new costs more than
        /// the work done in it.
        long PageFaults = 0;
        double Total() const { return Frames + Drawing; }
    };
    Showing TimeToShow(std::string_view control, std::string_view shown);
    /// The same from a call, for a screen that no control at home opens.
    Showing TimeToShow(const std::function<void()>& open, std::string_view shown);
    void EnterCastle();

    using Journey::Client;
    using Journey::Edit;
    using Journey::Flow;
    using Journey::server;
    using Journey::ServerSeconds;
    using Journey::services;
    using Journey::ui;
    using Journey::WaitForState;

private:
    void TestBody() override {}
};

/// A screen or dialog opened for the first time in a session: from the tap to the first drawing of it.
struct ScreenOpening {
    std::string Name;
    /// Taps that lead to the control, untimed.
    std::vector<std::string> Way;
    std::string Control;
    std::string Shown;
    bool InCastle = false;
    /// Untimed, after the taps of the way.
    std::function<void(AtHome&)> Prepare{};
};

/// The showing's time as the iteration's, and its parts as counters.
void Report(benchmark::State& state, const AtHome::Showing& showing);

/// Registers "FirstOpening/NAME": one showing, timed by hand, in a game that has not shown it yet.
void RegisterFirstOpening(const std::string& name, std::function<void(benchmark::State&)> run);

/// What the process holds in memory, as the system counts it.
double ResidentMegabytes();
/// What the allocator has handed out and not had back, in every thread.
double HeapInUseMegabytes();
/// What the allocator keeps free for reuse rather than give back to the system.
double HeldFreeMegabytes();

} // namespace velmor
