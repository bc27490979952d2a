#pragma once

#include "engine/scene/Controller.h"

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

    void Destroy(NodeState& state);
    /// Whether there was any.
    bool FreeDestroyed();

private:
    void Construct(NodeState& state);

    std::vector<Weak<Controller>> controllers;
    std::deque<Node> visibilityChanged;
    std::vector<Node> destroyed;
    NodeState* constructing = nullptr;
};

} // namespace velmor
