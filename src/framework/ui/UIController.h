#pragma once

#include "base/Signal.h"
#include "engine/scene/Controller.h"

namespace velmor {

class UIController;

class IActiveUIListener {
public:
    /// Only for a screen that is shown over a captured picture.
    virtual void OnStartUI(UIController&) {}
    virtual void OnActiveUI(UIController&) {}
    virtual void OnDeactiveUI(UIController&) {}
    /// Only for a release that keeps the screen.
    virtual void OnRemoveUI(UIController&) {}

protected:
    ~IActiveUIListener() = default;
};

class IRefreshUIListener {
public:
    virtual void OnRefreshUI(UIController& controller) = 0;

protected:
    ~IRefreshUIListener() = default;
};

/// The base of every screen and dialog. `UIManager` calls the hooks.
class UIController : public Controller {
public:
    /// Whenever the screen enters the layers, new or from the cache; after `OnUIActive`.
    virtual void OnUIStart() {}
    /// At each show, before the opener has handed over any data, and when its layer is the top one again.
    virtual void OnUIActive() {}
    /// When another screen covers it.
    virtual void OnUIDeactive() {}
    /// Every frame while it is in the top layer.
    virtual void OnUIRefresh() {}
    /// At every release.
    virtual void OnUIRemoved() {}
    /// An opaque screen that fills the window hides all that is under it, so it opens without a picture of that.
    virtual bool CoversWindow() const { return false; }

    /// A listener is an `Owner`, and leaves by itself when it is gone.
    template <class Listener>
    void RegisterActiveListener(Listener& listener)
    {
        IActiveUIListener& target = listener;
        activeListeners.Add(listener.Owned([this, &target](ActiveEvent event) { (target.*event)(*this); }));
    }

    template <class Listener>
    void RegisterRefreshListener(Listener& listener)
    {
        IRefreshUIListener& target = listener;
        refreshListeners.Add(listener.Owned([this, &target] { target.OnRefreshUI(*this); }));
    }

    void UnregisterActiveListener(const Owner& listener) { activeListeners.Remove(listener); }
    void UnregisterRefreshListener(const Owner& listener) { refreshListeners.Remove(listener); }

protected:
    /// Final, so that no screen can keep the manager from taking back what it lent.
    void OnDestroy() final { onDestroy(); }

private:
    friend class UIManager;
    using ActiveEvent = void (IActiveUIListener::*)(UIController&);

    Signal<ActiveEvent> activeListeners;
    Signal<> refreshListeners;
    /// While the node and its children can still be moved away.
    Callback<> onDestroy;
};

} // namespace velmor
