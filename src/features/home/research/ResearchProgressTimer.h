#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// The countdown of one research, with the buttons that shorten it. It sits beside its host's controller.
/// Hosts learn of an early finish from the model, as they do of any other.
class ResearchProgressTimer final : public Controller {
public:
    void Show(int research, int finishedAt);
    void Stop();
    bool RunningTimer() const { return running; }
    /// Hosts call it once a second while the timer runs.
    void RefreshTimer();

    void ShowProgressDetail();

private:
    void FreeSkip();
    void SkipResearch();

    Label timer{this, "timer"};
    Optional<Slider> timeBar{this, "timeBar"};
    void ShowButtons(bool skip, bool freeSkip);

    Optional<Button> btnSkip{this, "btnSkip", &ResearchProgressTimer::SkipResearch};
    Optional<Button> btnFreeSkip{this, "btnFreeSkip", &ResearchProgressTimer::FreeSkip};
    /// Where a host has many timers, they make their buttons once they run.
    Optional<Node> skipButtons{this, "skipButtons"};
    Button madeSkip;
    Button madeFreeSkip;

    int researchId = 0;
    int timeFinished = 0;
    int duration = 1;
    bool running = false;
};

} // namespace velmor
