/*
 * Finds Qt Quick items by path and audits how they fit on the screen. `Search` and `SearchAll`
 * share `SearchPath`, which turns each step of a path into a new set of scopes for the next one.
 * `AuditScreen` checks labels and controls against the frame that should hold them. All of it
 * works on `ShownItems`, so an invisible or fully transparent item is neither found nor audited,
 * and nor is anything below it.
 */
#include "support/ui/ScreenSearch.h"

#include "base/Format.h"
#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/qt/ControlItem.h"
#include "engine/widgets/qt/Flickable.h"
#include "engine/widgets/qt/GradientLabelItem.h"

#include <QQmlContext>
#include <QRegularExpression>

#include <algorithm>

namespace velmor {
namespace {

/// Fonts reach a little past their boxes, and positions are rounded.
constexpr qreal Slack = 3;

void CollectShown(QQuickItem& item, std::vector<QQuickItem*>& shown)
{
    // Stopping here leaves out the whole branch. A child of a transparent item may have full
    // opacity of its own and would otherwise count as shown.
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    shown.push_back(&item);
    for (QQuickItem* child : item.childItems())
        CollectShown(*child, shown);
}

bool IsNamed(QQuickItem& item, const QString& name)
{
    // A quoted step is compared with the label's whole text, ignoring case: 'ok' finds "OK" but
    // not "OK, go".
    if (name.startsWith('\''))
        return IsLabel(item) && PlainTextOf(item).compare(name.mid(1).chopped(1), Qt::CaseInsensitive) == 0;
    const NodeState* state = NodeState::Existing(item);
    if (state &&
        (state->layoutName == name || state->controllerName == name || state->otherControllerNames.contains(name)))
        return true;
    return NodeState::IdOf(item) == name;
}

void SortForReading(std::vector<QQuickItem*>& items)
{
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) {
        // Corners are rounded to whole pixels, so that a fraction in height does not break up a
        // row. Height comes first: (300, 10) is read before (5, 40). Items with equal corners keep
        // their order.
        const QPoint corner = SceneRect(*item).topLeft().toPoint();
        return std::pair(corner.y(), corner.x());
    });
}

std::vector<QQuickItem*> SearchStep(const std::vector<QQuickItem*>& scopes, const QString& name)
{
    std::vector<QQuickItem*> found;
    const auto add = [&](QQuickItem* item) {
        // Scopes can lie inside one another and reach the same item twice. It is kept once, or an
        // index would count it double.
        if (std::ranges::find(found, item) == found.end())
            found.push_back(item);
    };
    for (QQuickItem* scope : scopes) {
        // Controllers also reach items through a layout's properties.
        const auto* aliased = scope->property(name.toUtf8()).value<QObject*>();
        for (QQuickItem* item : ShownItems(*scope))
            if (item != scope && (item == aliased || IsNamed(*item, name)))
                add(item);
    }
    return found;
}

/// From back to front.
std::vector<QQuickItem*> SearchPath(QQuickItem& root, std::string_view path)
{
    // Slashes and dots both part the steps, but inside quotes they belong to the text.
    // "ShopUI/'Buy'[1]" gives the step ShopUI and then the step 'Buy' with index 1. A path without
    // steps yields the root.
    static const QRegularExpression stepPattern(R"(('[^']*'|[^/\[.]+)(?:\[(\d+)\])?)");
    std::vector<QQuickItem*> found{&root};
    for (const QRegularExpressionMatch& step : stepPattern.globalMatch(ToQString(path))) {
        found = SearchStep(found, step.captured(1));
        if (step.hasCaptured(2)) {
            SortForReading(found);
            const std::size_t index = step.captured(2).toUInt();
            // The index counts from zero in reading order, so [1] is the second match. An index
            // past the end leaves no scope, and later steps then find nothing.
            found = index < found.size() ? std::vector{found[index]} : std::vector<QQuickItem*>();
        }
    }
    return found;
}

bool Encloses(const QQuickItem& frame, const QRectF& rect)
{
    // The frame grows by 3 on every side: a rectangle that reaches out by 2 passes, one by 4 does
    // not.
    return SceneRect(frame).adjusted(-Slack, -Slack, Slack, Slack).contains(rect);
}

/// The nearest thing that the item has to stay in. Null inside a scroll view or a mask, which are there to cut off.
const QQuickItem* FrameOf(const QQuickItem& item, const QQuickItem& root, bool panelsCount)
{
    // The item must lie below `root`, where the walk ends. Clipping is asked first, so a framed
    // panel that also clips yields null.
    for (const QQuickItem* above = item.parentItem(); above != &root; above = above->parentItem()) {
        if (above->clip())
            return nullptr;
        if (panelsCount && above->property("framed").toBool())
            return above;
    }
    return &root;
}

const char* LabelFault(QQuickItem& label, const QQuickItem& root)
{
    const QString text = PlainTextOf(label);
    static const QRegularExpression unfinished(R"(CommomText_|GuideText_|\{\d(:\w+)?\})");
    // This comes before the exemption for labels that may elide, so a placeholder such as "{0}" is
    // reported in those as well.
    if (text.contains(unfinished))
        return "shows a missing text or an unfilled placeholder";
    if (text.isEmpty() || label.property("mayElide").toBool())
        return nullptr;
    if (label.property("truncated").toBool() || label.property("contentWidth").toReal() > label.width() + Slack)
        return "is cut off";
    if (label.property("lineCount").toInt() > 1 && label.property("contentHeight").toReal() > label.height() + Slack)
        return "has more lines than room";
    const QQuickItem* frame = FrameOf(label, root, true);
    return frame && !Encloses(*frame, SceneRect(label)) ? "sticks out of its frame" : nullptr;
}

const char* ControlFault(const QQuickItem& control, const QQuickItem& root)
{
    const QQuickItem* frame = FrameOf(control, root, false);
    return frame && !Encloses(*frame, SceneRect(control)) ? "lies outside the screen" : nullptr;
}

bool IsOnTheMove(const QQuickItem& item)
{
    // Looks at the ancestors too, since a label moves along with the dialog that is sliding in.
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        if (NodeState* state = NodeState::Existing(*above); state && state->HasOffset())
            return true;
    return false;
}

std::string Whereabouts(QQuickItem& item)
{
    QQuickItem* known = &item;
    // Climbs out of the shared kit to the first item declared elsewhere, so that a fault names the
    // screen's own item and not an inner part of a widget.
    while (known->parentItem() && qmlContext(known) && qmlContext(known)->baseUrl().path().contains(u"/ui/kit/"))
        known = known->parentItem();
    return NodeOf(known).Describe();
}

} // namespace

std::vector<QQuickItem*> ShownItems(QQuickItem& root)
{
    std::vector<QQuickItem*> shown;
    CollectShown(root, shown);
    return shown;
}

std::vector<QQuickItem*> SearchAll(QQuickItem& root, std::string_view path)
{
    std::vector<QQuickItem*> found = SearchPath(root, path);
    SortForReading(found);
    return found;
}

QQuickItem* Search(QQuickItem& root, std::string_view path)
{
    const std::vector<QQuickItem*> found = SearchPath(root, path);
    // Of several matches the last one counts, which is the frontmost. A path that ends in an index
    // has at most one.
    return found.empty() ? nullptr : found.back();
}

bool IsLabel(const QQuickItem& item)
{
    // `QQuickText` is a private class of Qt, so it is recognised by its name.
    return item.inherits("QQuickText") || qobject_cast<const GradientLabelItem*>(&item);
}

QString PlainTextOf(QQuickItem& item)
{
    // Formatted text goes through `RichText` to lose its markup. Plain text is taken as it stands,
    // even if it looks like markup.
    if (item.inherits("QQuickText") && item.property("textFormat").toInt() != Qt::PlainText)
        return ToQString(RichText::PlainText(Label(NodeOf(&item)).GetText()));
    return item.property("text").toString();
}

QRectF SceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

std::vector<std::string> AuditScreen(QQuickItem& root)
{
    std::vector<std::string> faults;
    for (QQuickItem* item : ShownItems(root)) {
        const char* fault = IsLabel(*item)                     ? LabelFault(*item, root)
                            : qobject_cast<ControlItem*>(item) ? ControlFault(*item, root)
                                                               : nullptr;
        // An item in motion may stick out for a few frames, so its fault is dropped.
        if (fault && !IsOnTheMove(*item))
            faults.push_back(Format("{0} (\"{1}\") {2}", Whereabouts(*item), PlainTextOf(*item).toStdString(), fault));
    }
    return faults;
}

} // namespace velmor
