#pragma once

#include "engine/scene/Controller.h"

#include <QPointer>

#include <deque>

class QQuickItem;

namespace velmor {

/// Creates the controllers that layouts name, calls their hooks, and frees destroyed nodes when it is safe.
class ControllerHost {
public:
    /// Gives every node of a new layout its controllers. Throws `LayoutError` before any hook has run.
    void Attach(QQuickItem& root);
    bool IsConstructing(const NodeState& state) const { return constructing == &state; }
    Node NodeUnderConstruction() const;

    /// Tells controllers that their nodes came or went. Qt reports that from inside its own walk over the items, where
    /// game code must not run.
    void DeliverActivation();
    static void Reconcile(Controller& controller);

    void Update();

    enum class Free { AtEndOfFrame, WhenStill };

    /// Ends the controllers' lifetimes and hides the items at once; the items are freed later.
    void Destroy(NodeState& state, Free when = Free::AtEndOfFrame);
    /// Whether there was any.
    bool FreeDestroyed();
    /// Those waiting for a still moment as well.
    bool FreeAllDestroyed();

private:
    void Construct(NodeState& state);
    static bool FreeNow(const std::vector<QPointer<QQuickItem>>& items);

    std::vector<Weak<Controller>> controllers;
    std::deque<Node> visibilityChanged;
    std::vector<Node> destroyed;
    /// Whole screens, hidden and dead, whose items wait for a still moment to be freed. Guarded, since one may lie
    /// inside another, or be freed with its parent before its turn.
    std::vector<QPointer<QQuickItem>> destroyedThisFrame;
    std::vector<QPointer<QQuickItem>> destroyedWhenStill;
    NodeState* constructing = nullptr;
};

} // namespace velmor
