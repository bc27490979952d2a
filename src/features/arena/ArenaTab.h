#pragma once

#include "framework/ui/UIController.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

class ClientModel;

/// A tab of the arena window: while shown it is the window's one refresh listener.
class ArenaTab : public UIGroup, public IRefreshUIListener {
public:
    void SetWindow(UIController& window) { arenaUI = &window; }
    /// When the window is removed.
    virtual void Clean() {}

protected:
    virtual void OnShown() = 0;
    virtual void OnHidden() {}
    UIController& Window() const { return *arenaUI; }
    static ClientModel& Client();

private:
    void OnSwitch(bool active) final;

    UIController* arenaUI = nullptr;
};

} // namespace velmor
