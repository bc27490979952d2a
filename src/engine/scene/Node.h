#pragma once

#include "base/Callback.h"
#include "base/Color.h"
#include "base/Vector2.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace velmor {

class Controller;
class NodeState;

/// A layout is missing, does not compile, or lacks what its controller needs.
class LayoutError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// In screen units, from the lower left corner.
struct Rect {
    Vector2 origin;
    Vector2 size;

    Vector2 Center() const { return origin + size * 0.5f; }
    bool operator==(const Rect&) const = default;
};

/// What a layout's own properties can carry.
using PropertyValue =
    std::variant<bool, int, float, std::string, Color, std::vector<int>, std::vector<float>, std::vector<std::string>>;

/// A weak handle to one item of the scene. It turns false as soon as the item is destroyed, stays harmless to use for
/// the rest of that frame, and throws afterwards.
class Node {
public:
    Node() = default;
    /// The item with that id in the controller's layout.
    Node(Controller* controller, std::string_view id);
    explicit Node(NodeState* state);

    explicit operator bool() const;
    bool operator==(const Node& other) const { return state == other.state; }

    /// An inactive node is not drawn, takes no room in a row or column, and its controllers rest.
    void SetActive(bool active) const;
    bool IsActive() const;
    bool IsActiveInHierarchy() const;

    /// Opacity and input apply to everything below the node too.
    void SetOpacity(float opacity) const;
    float Opacity() const;
    void SetInputEnabled(bool enabled) const;
    bool IsInputEnabled() const;

    /// The node's centre, from its parent's centre, y up. Setting it is for nodes that no anchor, row or column places.
    Vector2 Position() const;
    void SetPosition(Vector2 position) const;
    Vector2 Size() const;
    void SetSize(Vector2 size) const;
    void SetWidth(float width) const;
    Rect ScreenRect() const;

    /// These move only the picture, about the node's centre, and so work on any node.
    void SetOffset(Vector2 offset) const;
    Vector2 Offset() const;
    void SetScale(Vector2 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    /// Counter-clockwise.
    void SetRotation(float degrees) const;

    Node Parent() const;
    void SetParent(const Node& parent) const;
    void FillParent() const;
    std::vector<Node> Children() const;
    void BringToFront() const;
    void SendToBack() const;

    void Destroy() const;

    /// The item with that id, or the one held by the property of that name; null when there is none. "row.value" looks
    /// inside `row`. The ids of a nested layout that has a controller of its own are private to it.
    Node FindNode(std::string_view id) const;

    /// This node's controller of that type; null when it has none.
    template <class T>
    Weak<T> Find() const
    {
        for (const auto& controller : Controllers())
            if (T* found = dynamic_cast<T*>(controller.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& Get() const
    {
        if (const Weak<T> found = Find<T>())
            return *found;
        ThrowIsNot(typeid(T));
    }

    /// The nearest such controller on this node or above it.
    template <class T>
    Weak<T> FindInParents() const
    {
        for (Node node = *this; node; node = node.Parent())
            if (const Weak<T> found = node.Find<T>())
                return found;
        return nullptr;
    }

    /// A property that the layout declares: data for the controller, or state that the layout draws.
    template <class T>
    T Property(const char* name) const
    {
        return std::get<T>(ReadProperty(name, T{}));
    }

    bool HasProperty(const char* name) const;
    void SetProperty(const char* name, const PropertyValue& value) const;

    /// For messages: the layout's file and the id.
    std::string Describe() const;

    static bool Matches(const Node&) { return true; }

    /// For the engine's own use.
    NodeState& State() const;
    [[noreturn]] void ThrowIsNot(const std::type_info& expected) const;

private:
    std::span<const std::unique_ptr<Controller>> Controllers() const;
    PropertyValue ReadProperty(const char* name, PropertyValue kind) const;

    NodeState* state = nullptr;
    Lifetime memory;
};

} // namespace velmor
