#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

namespace velmor {

/// The behaviour of one node. A layout names it with `Node.controller: "BuildingUI"`, and further ones on the same
/// node with `Node.also: ["DialogAnim"]`. Its fields find their widgets while it is constructed.
class Controller : public RoutineOwner {
public:
    const Node& GetNode() const { return node; }

    void SetActive(bool active) const { node.SetActive(active); }
    bool IsActive() const { return node.IsActive(); }
    bool IsActiveInHierarchy() const { return node.IsActiveInHierarchy(); }

    /// A disabled controller gets no `OnUpdate`. Its routines go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }

    /// A value that the layout carries: `const int id = Property<int>("castleType");`
    template <class T>
    T Property(const char* name) const
    {
        return node.Property<T>(name);
    }

protected:
    Controller();

    /// Once the whole layout is bound, active or not; children before their parents.
    virtual void OnCreate() {}
    /// Whenever it becomes both enabled and active in the hierarchy.
    virtual void OnEnable() {}
    /// Once, before its first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    /// Children before their parents. Every node below is still usable, and one moved out from under the destroyed
    /// node here is spared.
    virtual void OnDestroy() {}

    bool CanRunRoutines() const override;

private:
    friend class ControllerHost;

    Node node;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroying = false;
};

using ControllerFactory = std::unique_ptr<Controller> (*)();
bool RegisterController(std::string_view name, ControllerFactory factory);

/// Makes a controller known to layouts. Goes in its .cpp file, inside `namespace velmor`.
#define VELMOR_CONTROLLER(Class)                                                                                       \
    [[maybe_unused]] static const bool Class##IsRegistered = ::velmor::RegisterController(                             \
        #Class, []() -> std::unique_ptr<::velmor::Controller> { return std::make_unique<Class>(); })

} // namespace velmor
