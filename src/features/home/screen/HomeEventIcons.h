#pragma once

#include "engine/Widgets.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"

#include <vector>

namespace velmor {

class HomeEventIcon final : public Controller {
public:
    int EventId() const { return eventId; }
    /// `expired` is the server time at which the event ends, or 0 for no countdown.
    void Show(bool notify, int expired);
    void ShowHot(bool show) const { objHot.SetActive(show); }
    void RefreshTimer(int64_t now) const;
    /// Makes the icon open its event's window.
    void BindOpener(void (*open)(Callback<>)) const;
    /// Makes the icon open the events window on its event.
    void BindEvent(int id) const;

private:
    const int eventId = Property<int>("eventId");
    Node objNotify{this, "badge"};
    Node objHot{this, "objHot"};
    Label timer{this, "timer"};
    Button button{this, ""};
    int expiredAt = 0;
};

/// An icon for each event of the layout that is open, the hot ones last.
class HomeEventIcons final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override;
    void Tick() override;
    /// Where the shown icons lie, for a view that keeps names clear of them.
    std::vector<Rect> Covers() const;

private:
    void OnCreate() override;
    void ShowOpenEvents();

    List<HomeEventIcon> eventIcons{this, ""};
    ChangeWatch versionActivity;
    ChangeWatch tutorialFinished;
};

} // namespace velmor
