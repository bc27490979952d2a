#pragma once

#include "engine/scene/Controller.h"

#include <optional>
#include <type_traits>

// The kinds of field through which a controller holds parts of its layout. `T` is a widget or a controller.

namespace velmor {

namespace binding {

using Matcher = bool (*)(const Node&);

/// An empty id is the controller's own node.
Node Require(Controller* controller, std::string_view id, Matcher matches, const std::type_info& expected);
Node IfPresent(Controller* controller, std::string_view id, Matcher matches, const std::type_info& expected);
std::vector<Node> RequireAll(Controller* controller, std::string_view id, Matcher matches,
                             const std::type_info& expected);

/// The matching nodes below `root`, in layout order, without looking inside a match.
std::vector<Node> Descendants(const Node& root, Matcher matches);

bool IsTemplate(const Node& node);
/// With a size, the copy is made at that size, as a table makes its cells.
Node Clone(const Node& templateNode, const Node& parent, std::optional<Vector2> size = {});

template <class T>
bool Matches(const Node& node)
{
    if constexpr (std::is_base_of_v<Node, T>)
        return T::Matches(node);
    else
        return static_cast<bool>(node.Find<T>());
}

/// A widget by value, a controller by reference.
template <class T>
decltype(auto) Resolve(const Node& node)
{
    if constexpr (std::is_base_of_v<Node, T>)
        return T(node);
    else
        return node.Get<T>();
}

/// Nodes that are seen as `T`s.
template <class T>
class Sequence {
public:
    struct Iterator {
        std::vector<Node>::const_iterator position;

        decltype(auto) operator*() const { return Resolve<T>(*position); }
        void operator++() { ++position; }
        bool operator==(const Iterator&) const = default;
    };

    Sequence() = default;
    explicit Sequence(std::vector<Node> nodes) : nodes(std::move(nodes)) {}

    /// Throws when out of range.
    decltype(auto) operator[](int index) const { return Resolve<T>(nodes.at(index)); }
    int Count() const { return static_cast<int>(nodes.size()); }
    Iterator begin() const { return {nodes.begin()}; }
    Iterator end() const { return {nodes.end()}; }

protected:
    std::vector<Node> nodes;
};

} // namespace binding

/// Every `T` below a node.
template <class T>
binding::Sequence<T> FindAll(const Node& root)
{
    return binding::Sequence<T>(binding::Descendants(root, &binding::Matches<T>));
}

/// The controller on the node itself, else the first below it in layout order; null when there is none.
template <class T>
Weak<T> FindFirst(const Node& root)
{
    if (!root)
        return nullptr;
    if (const Weak<T> own = root.Find<T>())
        return own;
    const std::vector<Node> below = binding::Descendants(root, &binding::Matches<T>);
    return below.empty() ? nullptr : below.front().Find<T>();
}

/// The base of the typed handles. `Self::Matches` tells which nodes are of the kind.
template <class Self>
class Widget : public Node {
public:
    Widget() = default;

    Widget(Controller* controller, std::string_view id = {})
        : Node(binding::Require(controller, id, &Self::Matches, typeid(Self)))
    {
    }

    explicit Widget(const Node& node) : Node(node)
    {
        if (!Self::Matches(node))
            ThrowIsNot(typeid(Self));
    }

    /// Also gives the widget's main event to a method of the controller.
    template <class Class, class... Args>
    Widget(Controller* controller, std::string_view id, void (Class::*handler)(Args...)) : Widget(controller, id)
    {
        Self::MainEvent(*this).Add(controller->Owned(handler));
    }
};

/// Another controller: on the node with that id or, without an id, on the same node.
template <class T>
class Child : public Weak<T> {
public:
    Child(Controller* controller, std::string_view id = {})
        : Weak<T>(binding::Require(controller, id, &binding::Matches<T>, typeid(T)).template Find<T>())
    {
    }
};

/// A part that some variants of the layout lack. Using an absent one through `->` or `*` throws.
template <class T>
class Optional {
public:
    Optional(Controller* controller, std::string_view id = {})
        : node(binding::IfPresent(controller, id, &binding::Matches<T>, typeid(T)))
    {
    }

    template <class Class, class... Args>
    Optional(Controller* controller, std::string_view id, void (Class::*handler)(Args...)) : Optional(controller, id)
    {
        if (node)
            T::MainEvent(node).Add(controller->Owned(handler));
    }

    explicit operator bool() const { return static_cast<bool>(node); }
    decltype(auto) operator*() const { return binding::Resolve<T>(node); }

    auto operator->() const
    {
        if constexpr (std::is_base_of_v<Node, T>) {
            struct Arrow {
                T widget;
                const T* operator->() const { return &widget; }
            };
            return Arrow{T(node)};
        } else {
            return &node.Get<T>();
        }
    }

    /// Does nothing when the part is absent.
    void SetActive(bool active) const
    {
        if (node)
            node.SetActive(active);
    }

private:
    Node node;
};

/// Every `T` inside the item with that id, or the items of the list property with that name.
template <class T>
class List : public binding::Sequence<T> {
public:
    List(Controller* controller, std::string_view id)
        : binding::Sequence<T>(binding::RequireAll(controller, id, &binding::Matches<T>, typeid(T)))
    {
    }
};

/// A layout's `Template { ... }` and the copies made of it. They stand where the template stands in its row or column.
template <class T>
class Template : public binding::Sequence<T> {
public:
    Template(Controller* controller, std::string_view id)
        : source(binding::Require(controller, id, &binding::IsTemplate, typeid(Template)))
    {
    }

    /// Shows exactly that many copies. The others are kept, inactive, for later.
    void Resize(int count)
    {
        for (; this->Count() > (count > 0 ? count : 0); this->nodes.pop_back()) {
            this->nodes.back().SetActive(false);
            spare.push_back(this->nodes.back());
        }
        while (this->Count() < count)
            Add();
    }

    /// Shows one more copy.
    decltype(auto) Add()
    {
        if (spare.empty())
            spare.push_back(binding::Clone(source, source.Parent()));
        const Node copy = spare.back();
        spare.pop_back();
        this->nodes.push_back(copy);
        copy.SetActive(true);
        return binding::Resolve<T>(copy);
    }

    /// A copy that the caller keeps and destroys.
    decltype(auto) Create(const Node& parent) const { return binding::Resolve<T>(binding::Clone(source, parent)); }

    const Node& Source() const { return source; }

private:
    Node source;
    std::vector<Node> spare;
};

/// Copies of a layout's `Template { ... }` that come and go one at a time, as a map's figures and effects do. A copy
/// given back waits, inactive, for a later `Get`, oldest first; the pool destroys none, so after the first busy moment
/// nothing more is made.
template <class T>
class ObjectPool {
public:
    ObjectPool(Controller* controller, std::string_view id)
        : source(binding::Require(controller, id, &binding::IsTemplate, typeid(ObjectPool)))
    {
    }

    /// Active, under `parent` or, without one, beside the template.
    decltype(auto) Get(const Node& parent = {})
    {
        Node copy;
        while (!idle.empty() && !copy) {
            copy = idle.front();
            idle.erase(idle.begin());
        }
        if (!copy) {
            copy = binding::Clone(source, parent ? parent : source.Parent());
            ++made;
        } else if (parent && copy.Parent() != parent) {
            copy.SetParent(parent);
        }
        copy.SetActive(true);
        return binding::Resolve<T>(copy);
    }

    void Store(const Node& copy)
    {
        if (!copy || !copy.IsActive())
            return;
        copy.SetActive(false);
        idle.push_back(copy);
    }

    /// How many copies the pool has made so far.
    int Made() const { return made; }
    int Idle() const { return static_cast<int>(idle.size()); }

private:
    Node source;
    std::vector<Node> idle;
    int made = 0;
};

} // namespace velmor
