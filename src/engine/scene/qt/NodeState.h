#pragma once

#include "engine/scene/Controller.h"

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqml.h>

#include <optional>
#include <unordered_map>

namespace velmor {

class IdIndex;

/// Shifts and scales an item's picture without touching what its anchors or layout decided.
class NodeTransform final : public QQuickTransform {
public:
    explicit NodeTransform(QQuickItem& item);

    void Set(Vector2 newOffset, Vector2 newScale);
    void applyTo(QMatrix4x4* matrix) const override;

    Vector2 offset;
    Vector2 scale{1, 1};

private:
    QQuickItem& item;
};

/// What the engine keeps about one item. Layouts see it as the attached properties `Node.*`.
class NodeState final : public QObject, public Owner {
    Q_OBJECT
    Q_PROPERTY(QString controller MEMBER controllerName)
    Q_PROPERTY(QStringList also MEMBER otherControllerNames)
    /// Of the toggles below this item only one is on.
    Q_PROPERTY(bool toggleGroup MEMBER toggleGroup)
    Q_PROPERTY(bool allowSwitchOff MEMBER allowSwitchOff)
    QML_ATTACHED(NodeState)

public:
    ~NodeState() override;

    static NodeState& Of(QQuickItem& item);
    /// Null when nothing has asked about the item yet.
    static NodeState* Existing(const QQuickItem& item);
    static NodeState* qmlAttachedProperties(QObject* object);

    /// The id that the item has in its layout; empty for the insides of the kit.
    static QString IdOf(const QQuickItem& item);

    /// The item's own switch, whatever its parents' are.
    static bool IsSwitchedOn(const QQuickItem& item);

    bool HasControllers() const { return !controllerName.isEmpty() || !otherControllerNames.isEmpty(); }
    QQuickItem* FindItem(const QString& id);
    /// The index of ids is only worth keeping while a layout is being bound.
    void ForgetIds();
    NodeTransform& Transform();
    bool HasOffset() const { return transform && transform->offset != Vector2{}; }

    /// Sets a property for good: a binding that the layout gave it is dropped.
    void Write(const char* property, const QVariant& value);

    /// What a kind of widget keeps about an item that is not of one of the engine's own classes.
    template <class T>
    T& Extension()
    {
        for (const auto& extension : extensions)
            if (auto* found = dynamic_cast<T*>(extension.get()))
                return *found;
        return static_cast<T&>(*extensions.emplace_back(std::make_unique<T>(*this)));
    }

    QQuickItem& item;
    QString controllerName;
    QStringList otherControllerNames;
    /// Set on the root of an instantiated layout.
    QString layoutName;
    std::vector<std::unique_ptr<Controller>> controllers;
    bool toggleGroup = false;
    bool allowSwitchOff = false;
    bool destroyed = false;

private:
    explicit NodeState(QQuickItem& item);

    std::unique_ptr<IdIndex> ids;
    std::unique_ptr<NodeTransform> transform;
    std::vector<std::unique_ptr<QObject>> extensions;
};

inline Node NodeOf(QQuickItem* item)
{
    return item ? Node(&NodeState::Of(*item)) : Node();
}

inline QQuickItem& ItemOf(const Node& node)
{
    return node.State().item;
}

/// For a widget handle, whose kind was checked when it was made.
template <class Item>
Item& ItemOf(const Node& node)
{
    return static_cast<Item&>(ItemOf(node));
}

/// Visits the item and everything below it, children first.
template <class Visit>
void ForEachItem(QQuickItem& root, const Visit& visit)
{
    for (QQuickItem* child : root.childItems())
        ForEachItem(*child, visit);
    visit(root);
}

} // namespace velmor
