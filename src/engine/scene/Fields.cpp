/*
 * Turns the ids that a controller's fields name into nodes of its layout, and makes copies of
 * templates. Lookups start at the controller's own node and test what they find with the caller's
 * matcher; a layout that does not fit ends in a `LayoutError`. `Require` builds on `IfPresent` and
 * adds the error for a part that is absent.
 */
#include "engine/scene/Fields.h"

#include "base/Format.h"
#include "base/TypeName.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/Stage.h"
#include "engine/scene/qt/TemplateItem.h"

#include <QQmlListReference>

namespace velmor::binding {
namespace {

[[noreturn]] void ThrowMissing(std::string_view id, const std::type_info& expected)
{
    throw LayoutError(Format("there is no {0} with id '{1}'", TypeName(expected), id));
}

void CollectDescendants(const Node& parent, Matcher matches, std::vector<Node>& found)
{
    for (const Node& child : parent.Children()) {
        if (matches(child))
            found.push_back(child);
        else
            CollectDescendants(child, matches, found);
    }
}

} // namespace

Node IfPresent(Controller* controller, std::string_view id, Matcher matches, const std::type_info& expected)
{
    const Node node = id.empty() ? controller->GetNode() : controller->GetNode().FindNode(id);
    if (!node || matches(node))
        return node;
    // With an empty id, a mismatch counts as absent. A named node of the wrong kind throws
    // instead, even for an optional part.
    if (id.empty())
        return {};
    node.ThrowIsNot(expected);
}

Node Require(Controller* controller, std::string_view id, Matcher matches, const std::type_info& expected)
{
    const Node node = IfPresent(controller, id, matches, expected);
    // Here the controller's own node exists but did not match, so the message describes that node,
    // not a missing id.
    if (!node && id.empty())
        controller->GetNode().ThrowIsNot(expected);
    if (!node)
        ThrowMissing(id, expected);
    return node;
}

std::vector<Node> RequireAll(Controller* controller, std::string_view id, Matcher matches,
                             const std::type_info& expected)
{
    // An item with that id goes before a list property of that name. If nothing inside it matches,
    // the result is empty and no error is thrown.
    if (const Node container = id.empty() ? controller->GetNode() : controller->GetNode().FindNode(id))
        return Descendants(container, matches);
    const QQmlListReference list(&ItemOf(controller->GetNode()), std::string(id).c_str());
    if (!list.isValid())
        throw LayoutError(Format("there is no list of {0} with id '{1}'", TypeName(expected), id));
    std::vector<Node> nodes;
    // One entry of the wrong kind fails the whole list, whereas a container's search passes over
    // nodes that do not match and looks inside them.
    for (qsizetype index = 0; index < list.count(); ++index) {
        nodes.push_back(NodeOf(qobject_cast<QQuickItem*>(list.at(index))));
        if (!matches(nodes.back()))
            nodes.back().ThrowIsNot(expected);
    }
    return nodes;
}

std::vector<Node> Descendants(const Node& root, Matcher matches)
{
    std::vector<Node> found;
    CollectDescendants(root, matches, found);
    return found;
}

bool IsTemplate(const Node& node)
{
    return qobject_cast<TemplateItem*>(&ItemOf(node)) != nullptr;
}

Node Clone(const Node& templateNode, const Node& parent, std::optional<Vector2> size)
{
    auto& source = ItemOf<TemplateItem>(templateNode);
    // Inline content is used before a named layout; a template needs one of them.
    if (!source.content && source.layout.isEmpty())
        throw LayoutError(templateNode.Describe() + " is empty");
    Stage& stage = Stage::Current();
    const std::optional<QSizeF> pixels = size ? std::optional(QSizeF(size->x, size->y)) : std::nullopt;
    const auto copyOf = [&](QQmlComponent& content) {
        return stage.Instantiate(content, ItemOf(parent), true, {}, pixels, source.properties);
    };
    const Node copy = [&] {
        if (source.content)
            return copyOf(*source.content);
        try {
            return copyOf(stage.layouts.Load(source.layout));
        } catch (const LayoutError& error) {
            throw LayoutError(
                Format("{0}: layout {1}: {2}", templateNode.Describe(), source.layout.toStdString(), error.what()));
        }
    }();
    // Qt restacks only siblings, so a copy under another parent keeps its place. Beside the
    // template, each copy goes directly before it: A, then B, gives A, B, template.
    if (source.parentItem() == &ItemOf(parent))
        ItemOf(copy).stackBefore(&source);
    return copy;
}

} // namespace velmor::binding
