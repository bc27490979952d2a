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

bool IsKit(const QQmlContext& context)
{
    // The layouts' own folder: a checkout or an install may well lie below another folder of that name.
    return context.baseUrl().path().contains(u"/ui/kit/");
}

} // namespace

/// The ids that a controller may use: those of every file that shaped its node, but not those that a nested layout
/// with its own controller keeps to itself. Each file is asked for an id by name, which is much quicker than asking
/// every item for its own.
class IdIndex {
public:
    explicit IdIndex(QQuickItem& root)
    {
        AddFile(qmlContext(&root));
        Visit(root, false);
        // The outermost file's use of an id wins.
        std::ranges::stable_sort(files, {}, Depth);
        std::erase_if(files, [](const QQmlContext* file) { return IsKit(*file); });
    }

    QQuickItem* Find(const QString& id) const
    {
        for (const QQmlContext* file : files)
            if (auto* item = qobject_cast<QQuickItem*>(file->objectForName(id)))
                // An item answers to the id of the file it was written in, and only while it is below the node.
                if (qmlContext(item) == file && items.contains(item))
                    return item;
        return nullptr;
    }

private:
    void AddFile(const QQmlContext* file)
    {
        if (file && std::ranges::find(files, file) == files.end())
            files.push_back(file);
    }

    void Visit(QQuickItem& parent, bool nested)
    {
        for (QQuickItem* child : parent.childItems()) {
            const NodeState* state = NodeState::Existing(*child);
            if (state && state->destroyed)
                continue;
            if (!nested)
                AddFile(qmlContext(child));
            items.insert(child);
            Visit(*child, nested || (state && state->HasControllers()));
        }
    }

    std::vector<const QQmlContext*> files;
    QSet<const QQuickItem*> items;
};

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
    return id.isEmpty() || IsKit(*context) ? QString() : id;
}

bool NodeState::IsSwitchedOn(const QQuickItem& item)
{
    // Qt's public `visible` is false under any hidden parent.
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

QQuickItem* NodeState::FindItem(const QString& id)
{
    if (!ids)
        ids = std::make_unique<IdIndex>(item);
    QQuickItem* found = ids->Find(id);
    return found ? found : qobject_cast<QQuickItem*>(item.property(id.toUtf8()).value<QObject*>());
}

void NodeState::ForgetIds()
{
    ids.reset();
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
