/*
 * Runs controllers from creation to deletion. Attach constructs those a new layout names, then
 * calls OnCreate and, through Reconcile, OnEnable; Update calls OnStart once, then OnUpdate.
 * Visibility changes are queued, and DeliverActivation turns them into OnEnable or OnDisable.
 * Destroy calls the last hooks but leaves the items in place until FreeDestroyed deletes them.
 */
#include "engine/scene/qt/ControllerHost.h"

#include "base/Format.h"
#include "base/TypeName.h"
#include "engine/core/Log.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/Stage.h"

#include <QPointer>
#include <QScopedValueRollback>

#include <map>

namespace velmor {
namespace {

std::map<std::string, ControllerFactory, std::less<>>& Factories()
{
    // Built on first use, so a registration during static initialisation works whichever file is
    // initialised first.
    static std::map<std::string, ControllerFactory, std::less<>> factories;
    return factories;
}

// A hook's std::exception is logged and goes no further, so the remaining controllers still get
// their hooks.
void CallHook(Controller& controller, void (Controller::*hook)(), const char* hookName)
{
    try {
        (controller.*hook)();
    } catch (const std::exception& exception) {
        Log::Caught(Format("{0}::{1}", TypeName(typeid(controller)), hookName), exception);
    }
}

std::vector<NodeState*> StatesBelow(QQuickItem& root)
{
    std::vector<NodeState*> states;
    ForEachItem(root, [&](QQuickItem& item) {
        if (NodeState* state = NodeState::Existing(item))
            states.push_back(state);
    });
    return states;
}

} // namespace

// False if the name is taken; the first factory then stays.
bool RegisterController(std::string_view name, ControllerFactory factory)
{
    return Factories().emplace(name, factory).second;
}

Controller::Controller() : node(Stage::Current().controllers.NodeUnderConstruction()) {}

void Controller::SetEnabled(bool value)
{
    enabled = value;
    ControllerHost::Reconcile(*this);
}

bool Controller::CanRunRoutines() const
{
    return IsAlive() && IsActiveInHierarchy();
}

Node ControllerHost::NodeUnderConstruction() const
{
    if (!constructing)
        throw std::logic_error("A controller can only be created by a layout");
    return Node(constructing);
}

void ControllerHost::Construct(NodeState& state)
{
    const QScopedValueRollback rollback(constructing, &state);
    // The node's main controller comes last, so it is constructed, and its hooks called, after the
    // others.
    QStringList names = state.otherControllerNames;
    if (!state.controllerName.isEmpty())
        names.append(state.controllerName);
    for (const QString& name : names) {
        const auto factory = Factories().find(name.toStdString());
        if (factory == Factories().end())
            throw LayoutError(Format("there is no controller named {0}", name.toStdString()));
        try {
            state.controllers.push_back(factory->second());
        } catch (const std::exception& exception) {
            throw LayoutError(Format("{0}: {1}", name.toStdString(), exception.what()));
        }
    }
    state.ForgetIds();
    // The queue holds a Node rather than the state, because the node may be gone by the time of
    // delivery.
    QObject::connect(&state.item, &QQuickItem::visibleChanged, &state,
                     [this, node = Node(&state)] { visibilityChanged.push_back(node); });
}

void ControllerHost::Attach(QQuickItem& root)
{
    // Weak, because one controller's hook may destroy another that is still waiting for its own.
    std::vector<Weak<Controller>> added;
    for (NodeState* state : StatesBelow(root)) {
        // Nodes that already have their controllers are passed over.
        if (!state->HasControllers() || !state->controllers.empty())
            continue;
        Construct(*state);
        for (const auto& controller : state->controllers)
            added.emplace_back(*controller);
    }
    // Reached only once every constructor has succeeded, so a layout that throws adds nothing to
    // the list.
    controllers.insert(controllers.end(), added.begin(), added.end());
    for (const Weak<Controller>& controller : added)
        if (controller) {
            // Set before the hook, so SetEnabled(true) inside OnCreate can already lead to
            // OnEnable.
            controller->created = true;
            CallHook(*controller, &Controller::OnCreate, "OnCreate");
        }
    for (const Weak<Controller>& controller : added)
        if (controller)
            Reconcile(*controller);
}

void ControllerHost::DeliverActivation()
{
    // Hooks may show or hide further nodes, so this goes on until the queue is empty.
    while (!visibilityChanged.empty()) {
        const Node node = visibilityChanged.front();
        visibilityChanged.pop_front();
        if (node)
            for (const auto& controller : node.State().controllers)
                Reconcile(*controller);
    }
}

void ControllerHost::Reconcile(Controller& controller)
{
    const bool active = controller.IsActiveInHierarchy();
    // An inactive node stops the routines; a controller that is merely disabled keeps them.
    if (!active)
        controller.StopAllRoutines();
    const bool shouldRun = active && controller.enabled && controller.created;
    // Stored before the hook runs, so a nested call sees the new state. A node hidden and shown
    // again before delivery is queued twice, but running stays true and no hook is called.
    if (std::exchange(controller.running, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        CallHook(controller, &Controller::OnEnable, "OnEnable");
    else
        CallHook(controller, &Controller::OnDisable, "OnDisable");
}

void ControllerHost::Update()
{
    std::erase_if(controllers, [](const Weak<Controller>& controller) { return !controller; });
    // By index, because hooks instantiate layouts.
    for (std::size_t index = 0; index < controllers.size(); ++index) {
        Controller* controller = controllers[index].Get();
        if (controller && controller->running && !std::exchange(controller->started, true))
            CallHook(*controller, &Controller::OnStart, "OnStart");
    }
    // A controller added during this loop has not started yet, so its first OnUpdate waits for the
    // next Update.
    for (std::size_t index = 0; index < controllers.size(); ++index) {
        Controller* controller = controllers[index].Get();
        if (controller && controller->running && controller->started)
            CallHook(*controller, &Controller::OnUpdate, "OnUpdate");
    }
}

void ControllerHost::Destroy(NodeState& root)
{
    // Hiding first lets running controllers get OnDisable before OnDestroy.
    root.item.setVisible(false);
    DeliverActivation();
    const std::vector<NodeState*> states = StatesBelow(root.item);
    // Nodes go in the reverse of the order in which Attach creates them. The destroying flag keeps
    // a nested Destroy from calling OnDestroy twice.
    for (auto state = states.rbegin(); state != states.rend(); ++state)
        for (const auto& controller : (*state)->controllers)
            if (controller->created && !std::exchange(controller->destroying, true))
                CallHook(*controller, &Controller::OnDestroy, "OnDestroy");
    // Collected afresh, because the OnDestroy hooks may have changed what lies below.
    for (NodeState* state : StatesBelow(root.item)) {
        state->destroyed = true;
        for (const auto& controller : state->controllers) {
            controller->StopAllRoutines();
            controller->EndLifetime();
        }
    }
    destroyed.emplace_back(&root);
}

bool ControllerHost::FreeDestroyed()
{
    if (destroyed.empty())
        return false;
    // Guarded pointers, because one destroyed node may lie inside another.
    std::vector<QPointer<QQuickItem>> items;
    for (const Node& node : std::exchange(destroyed, {}))
        items.emplace_back(&ItemOf(node));
    for (const QPointer<QQuickItem>& item : items) {
        if (!item)
            continue;
        // Controllers go first, while their items still exist.
        for (NodeState* state : StatesBelow(*item))
            state->controllers.clear();
        delete item.data();
    }
    return true;
}

} // namespace velmor
