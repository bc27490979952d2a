#include "engine/scene/qt/NodeState.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QSet>
#include <private/qquickitem_p.h>

namespace velmor {
namespace {

std::unordered_map<const QQuickItem*, NodeState*> states;

int Depth(const QQmlContext* context)
{
    int depth = 0;
    for (; context; context = context->parentContext())
        ++depth;
    return depth;
}

/// Collects the ids that a controller may use: those of every file that shaped its node, but not those that a nested
/// layout with its own controller keeps to itself.
class IdCollector {
public:
    QHash<QString, QQuickItem*> Collect(QQuickItem& root)
    {
        ownFiles.insert(qmlContext(&root));
        Visit(root, false);
        // Asking an item for its id searches its file's ids, so only the items of the own files are asked.
        for (QQuickItem* item : items)
            if (ownFiles.contains(qmlContext(item)))
                if (const QString id = NodeState::IdOf(*item); !id.isEmpty())
                    found.push_back({id, item});
        // The outermost file's use of an id wins.
        std::ranges::stable_sort(found, {}, [](const Found& entry) { return Depth(qmlContext(entry.item)); });
        QHash<QString, QQuickItem*> ids;
        for (const Found& entry : found)
            if (!ids.contains(entry.id))
                ids.insert(entry.id, entry.item);
        return ids;
    }

private:
    struct Found {
        QString id;
        QQuickItem* item;
    };

    void Visit(QQuickItem& parent, bool nested)
    {
        for (QQuickItem* child : parent.childItems()) {
            const NodeState* state = NodeState::Existing(*child);
            if (state && state->destroyed)
                continue;
            if (!nested)
                ownFiles.insert(qmlContext(child));
            items.push_back(child);
            Visit(*child, nested || (state && state->HasControllers()));
        }
    }

    std::vector<QQuickItem*> items;
    std::vector<Found> found;
    QSet<const QQmlContext*> ownFiles;
};

} // namespace

NodeTransform::NodeTransform(QQuickItem& item) : item(item)
{
    appendToItem(&item);
    connect(&item, &QQuickItem::widthChanged, this, &NodeTransform::update);
    connect(&item, &QQuickItem::heightChanged, this, &NodeTransform::update);
}

void NodeTransform::Set(Vector2 newOffset, Vector2 newScale)
{
    if (newOffset == offset && newScale == scale)
        return;
    offset = newOffset;
    scale = newScale;
    update();
}

void NodeTransform::applyTo(QMatrix4x4* matrix) const
{
    const QVector3D center(item.width() / 2, item.height() / 2, 0);
    matrix->translate(center + QVector3D(offset.x, -offset.y, 0));
    matrix->scale(scale.x, scale.y);
    matrix->translate(-center);
}

NodeState::NodeState(QQuickItem& item) : QObject(&item), item(item)
{
    states.emplace(&item, this);
}

NodeState::~NodeState()
{
    states.erase(&item);
}

NodeState& NodeState::Of(QQuickItem& item)
{
    NodeState* state = Existing(item);
    return state ? *state : *new NodeState(item); // The item owns it.
}

NodeState* NodeState::Existing(const QQuickItem& item)
{
    const auto found = states.find(&item);
    return found == states.end() ? nullptr : found->second;
}

NodeState* NodeState::qmlAttachedProperties(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? &Of(*item) : nullptr;
}

QString NodeState::IdOf(const QQuickItem& item)
{
    const QQmlContext* context = qmlContext(&item);
    const QString id = context ? context->nameForObject(&item) : QString();
    return id.isEmpty() || context->baseUrl().path().contains(u"/kit/") ? QString() : id;
}

bool NodeState::IsSwitchedOn(const QQuickItem& item)
{
    // Qt's public `visible` is false under any hidden parent.
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

QQuickItem* NodeState::FindItem(const QString& id)
{
    if (!ids)
        ids = IdCollector().Collect(item);
    QQuickItem* found = ids->value(id);
    return found ? found : qobject_cast<QQuickItem*>(item.property(id.toUtf8()).value<QObject*>());
}

NodeTransform& NodeState::Transform()
{
    if (!transform)
        transform = std::make_unique<NodeTransform>(item);
    return *transform;
}

void NodeState::Write(const char* property, const QVariant& value)
{
    if (!QQmlProperty::write(&item, QLatin1String(property), value))
        throw LayoutError(Node(this).Describe() + " cannot take that value for '" + property + "'");
}

} // namespace velmor
