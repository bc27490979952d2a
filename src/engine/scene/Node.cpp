/*
 * Implements the handle through which controllers read and change Qt Quick items. Calls reach the
 * item through `State` or `ItemOf`, and positions are converted between Qt's top left corner with
 * y down and the parent's centre with y up. `SetActive`, `SetParent` and `SetProperty` can change
 * which nodes are active, so they finish by having the stage deliver activation. `FindNode`
 * resolves ids step by step for the binding code.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Opaque.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/TypeName.h"
#include "engine/scene/Fields.h"
#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/Stage.h"

#include <QQmlContext>
#include <private/qquickitem_p.h>
#include <private/qquickrectangle_p.h>

namespace velmor {
namespace {

Vector2 ToVector(QSizeF size)
{
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

/// Where the item's top left corner is when its centre is on its parent's.
QPointF CenteredPosition(const QQuickItem& item)
{
    // A 40 x 20 item in a 100 x 100 parent gives (30, 40). Without a parent the room counts as
    // zero, giving (-20, -10).
    const QSizeF room = (item.parentItem() ? item.parentItem()->size() : QSizeF(0, 0)) - item.size();
    return {room.width() / 2, room.height() / 2};
}

template <class T>
QVariant ToVariant(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return ToQString(value);
    else if constexpr (std::is_same_v<T, Color>)
        return ToQColor(value);
    else if constexpr (std::is_arithmetic_v<T>)
        return value;
    else {
        QVariantList list;
        for (const auto& element : value)
            list.append(ToVariant(element));
        return list;
    }
}

// List elements are appended, so `value` must come in empty, as `Property` passes it.
template <class T>
void FromVariant(const QVariant& variant, T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        value = variant.toString().toStdString();
    else if constexpr (std::is_same_v<T, Color>)
        value = ToColor(variant.value<QColor>());
    else if constexpr (std::is_arithmetic_v<T>)
        value = variant.value<T>();
    else
        for (const QVariant& element : variant.value<QVariantList>())
            FromVariant(element, value.emplace_back());
}

// Looks at the item's own settings; those of its ancestors are not considered.
bool DrawnAsLaidOut(const QQuickItem& item)
{
    return item.opacity() == 1 && item.scale() == 1 && item.rotation() == 0 &&
           QQuickItemPrivate::get(&item)->transforms.isEmpty();
}

// Rounded corners leave gaps, and a gradient is drawn in place of the colour, so either one rules
// the rectangle out.
bool IsOpaqueRectangle(const QQuickItem& item)
{
    const auto* rectangle = qobject_cast<const QQuickRectangle*>(&item);
    return rectangle && DrawnAsLaidOut(item) && rectangle->color().alpha() == 255 && rectangle->radius() == 0 &&
           rectangle->gradient().isUndefined();
}

} // namespace

bool HidesAllUnder(const Node& node)
{
    const QQuickItem& item = ItemOf(node);
    // The node's opacity, scale and rotation also apply to its children, so this test comes before
    // looking for a backdrop among them.
    if (!DrawnAsLaidOut(item) || item.size().isEmpty())
        return false;
    // A backdrop that is hidden now covers nothing.
    const auto coversItem = [&item](const QQuickItem* child) {
        // `explicitVisible` is the child's own switch; `isVisible` would also be false while an
        // ancestor is hidden.
        return QQuickItemPrivate::get(child)->explicitVisible && child->position().isNull() &&
               child->size() == item.size() && IsOpaqueRectangle(*child);
    };
    return IsOpaqueRectangle(item) || std::ranges::any_of(item.childItems(), coversItem);
}

Node::Node(Controller* controller, std::string_view id)
    : Node(binding::Require(controller, id, &Node::Matches, typeid(Node)))
{
}

// `state` must not be null, since its lifetime is read at once.
Node::Node(NodeState* state) : state(state), memory(state->GetLifetime()) {}

Node::operator bool() const
{
    // The order matters: once the memory has expired, `state` points at nothing and its flag must
    // not be read.
    return !memory.expired() && !state->destroyed;
}

NodeState& Node::State() const
{
    // A node marked destroyed still passes while its memory lasts, though the handle is already
    // false. The message tells a handle whose item is gone from one that was never set.
    if (memory.expired())
        throw std::logic_error(state ? "Use of a destroyed node" : "Use of a node that is not there");
    return *state;
}

void Node::SetActive(bool active) const
{
    // Setting the present state again returns here, so it delivers no activation.
    if (State().destroyed || active == IsActive())
        return;
    state->item.setVisible(active);
    Stage::Current().controllers.DeliverActivation();
}

bool Node::IsActive() const
{
    return *this && NodeState::IsSwitchedOn(state->item);
}

bool Node::IsActiveInHierarchy() const
{
    // Qt's `isVisible` is also false when an ancestor is hidden, while `IsActive` reads the node's
    // own switch. Both answer false for a dead handle and do not throw.
    return *this && state->item.isVisible();
}

void Node::SetOpacity(float opacity) const
{
    ItemOf(*this).setOpacity(opacity);
}

float Node::Opacity() const
{
    return static_cast<float>(ItemOf(*this).opacity());
}

void Node::SetInputEnabled(bool enabled) const
{
    ItemOf(*this).setEnabled(enabled);
}

bool Node::IsInputEnabled() const
{
    // Also false while an ancestor is disabled, so it can stay false after
    // `SetInputEnabled(true)`.
    return ItemOf(*this).isEnabled();
}

Vector2 Node::Position() const
{
    const QQuickItem& item = ItemOf(*this);
    // A 40 x 20 item at (50, 10) in a 100 x 100 parent is (20, -30) from the centred place, which
    // becomes (20, 30) with y up.
    const QPointF position = item.position() - CenteredPosition(item);
    return {static_cast<float>(position.x()), static_cast<float>(-position.y())};
}

void Node::SetPosition(Vector2 position) const
{
    QQuickItem& item = ItemOf(*this);
    // Worked out from the present sizes, so resize the node before placing it.
    item.setPosition(CenteredPosition(item) + QPointF(position.x, -position.y));
}

Vector2 Node::Size() const
{
    return ToVector(ItemOf(*this).size());
}

void Node::SetSize(Vector2 size) const
{
    // `SetWidth` goes first: its `State` call throws for a dead handle before `state` is used
    // directly below.
    SetWidth(size.x);
    state->Write("implicitHeight", size.y);
    state->Write("height", size.y);
}

void Node::SetWidth(float width) const
{
    // Rows and columns go by the implicit size.
    State().Write("implicitWidth", width);
    state->Write("width", width);
}

Rect Node::ScreenRect() const
{
    const QQuickItem& item = ItemOf(*this);
    const QQuickItem& root = Stage::Current().Root();
    const QRectF rect = item.mapRectToItem(&root, item.boundingRect());
    // Qt measures from the top: with a root 600 high, an item whose bottom edge is at 150 gets an
    // origin y of 450.
    return {{static_cast<float>(rect.left()), static_cast<float>(root.height() - rect.bottom())},
            ToVector(rect.size())};
}

void Node::SetOffset(Vector2 offset) const
{
    NodeTransform& transform = State().Transform();
    // `Set` takes both parts, so the present scale is handed back to keep it; `SetScale` does the
    // same with the offset.
    transform.Set(offset, transform.scale);
}

Vector2 Node::Offset() const
{
    return State().Transform().offset;
}

void Node::SetScale(Vector2 scale) const
{
    NodeTransform& transform = State().Transform();
    transform.Set(transform.offset, scale);
}

void Node::SetRotation(float degrees) const
{
    // Qt turns clockwise for positive angles, hence the sign.
    ItemOf(*this).setRotation(-degrees);
}

Node Node::Parent() const
{
    QQuickItem& item = ItemOf(*this);
    // The root gives a null node, which ends the climb in `FindInParents`.
    return &item == &Stage::Current().Root() ? Node() : NodeOf(item.parentItem());
}

void Node::SetParent(const Node& parent) const
{
    QQuickItem& item = ItemOf(*this);
    // The QObject parent decides who deletes the item, the parent item where it is drawn. Without
    // the first, the item would still be deleted along with its old owner.
    item.setParent(&ItemOf(parent));
    item.setParentItem(&ItemOf(parent));
    Stage::Current().controllers.DeliverActivation();
}

void Node::FillParent() const
{
    // Anchors to the parent of this moment, so call it after `SetParent`.
    State().Write("anchors.fill", QVariant::fromValue(state->item.parentItem()));
}

std::vector<Node> Node::Children() const
{
    std::vector<Node> children;
    for (QQuickItem* item : ItemOf(*this).childItems())
        if (const Node child = NodeOf(item))
            children.push_back(child);
    return children;
}

void Node::BringToFront() const
{
    QQuickItem& item = ItemOf(*this);
    // Later siblings are drawn over earlier ones of equal z. In a row or column this order is also
    // the layout order, so the node moves there too.
    if (const QQuickItem* front = item.parentItem()->childItems().constLast(); front != &item)
        item.stackAfter(front);
}

void Node::SendToBack() const
{
    QQuickItem& item = ItemOf(*this);
    if (const QQuickItem* back = item.parentItem()->childItems().constFirst(); back != &item)
        item.stackBefore(back);
}

void Node::Destroy() const
{
    if (*this)
        Stage::Current().controllers.Destroy(*state);
}

Node Node::FindNode(std::string_view id) const
{
    Node found = *this;
    // "row.value" finds `row` from this node, then `value` from `row`.
    for (const std::string& step : Split(id, ".")) {
        NodeState& scope = found.State();
        found = NodeOf(scope.FindItem(ToQString(step)));
        if (!Stage::Current().controllers.IsConstructing(scope))
            scope.ForgetIds();
        // Another step would call `State` on a null node and throw, so a missing part ends the
        // search with null.
        if (!found)
            break;
    }
    return found;
}

bool Node::HasProperty(const char* name) const
{
    return ItemOf(*this).metaObject()->indexOfProperty(name) >= 0;
}

void Node::SetProperty(const char* name, const PropertyValue& value) const
{
    State().Write(name, std::visit([](const auto& held) { return ToVariant(held); }, value));
    // The layout may bind visibility to this property, so writing it can switch nodes on or off.
    Stage::Current().controllers.DeliverActivation();
}

PropertyValue Node::ReadProperty(const char* name, PropertyValue kind) const
{
    if (!HasProperty(name))
        throw LayoutError(Format("{0} has no property '{1}'", Describe(), name));
    // The alternative held by `kind` picks the conversion and is filled in place, so the
    // `std::get` in `Property` finds the type it asked for.
    std::visit([&](auto& value) { FromVariant(state->item.property(name), value); }, kind);
    return kind;
}

std::string Node::Describe() const
{
    const QQuickItem& item = ItemOf(*this);
    if (!state->layoutName.isEmpty())
        return state->layoutName.toStdString();
    const QQmlContext* context = qmlContext(&item);
    const QString id = context ? context->nameForObject(&item) : QString();
    // Cuts the suffix that QML adds to its type names: "Button_QMLTYPE_12" becomes "Button".
    const QString type = QString(item.metaObject()->className()).section(u"_QML"_qs, 0, 0);
    return Format("'{0}' in {1}", (id.isEmpty() ? type : id).toStdString(),
                  context ? context->baseUrl().fileName().toStdString() : "the scene");
}

void Node::ThrowIsNot(const std::type_info& expected) const
{
    throw LayoutError(Format("{0} is not a {1}", Describe(), TypeName(expected)));
}

std::span<const std::unique_ptr<Controller>> Node::Controllers() const
{
    return State().controllers;
}

} // namespace velmor
