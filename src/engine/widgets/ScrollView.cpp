/*
 * Converts between a Flickable's offset, which grows downwards, and a position between 0 and 1
 * that grows upwards, so reading and writing both flip y.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/qt/NodeState.h"
#include "engine/widgets/qt/Flickable.h"

namespace velmor {

bool ScrollView::Matches(const Node& node)
{
    return Flickable::Is(ItemOf(node));
}

Vector2 ScrollView::NormalizedPosition() const
{
    const Flickable view(ItemOf(*this));
    return {Ratio(view.Offset().x(), view.Range().x()), 1 - Ratio(view.Offset().y(), view.Range().y())};
}

void ScrollView::SetNormalizedPosition(Vector2 position) const
{
    const Flickable view(ItemOf(*this));
    // With a vertical range of 400, y = 0.75 scrolls to offset 100 and y = 1 to offset 0, the top.
    view.ScrollTo({position.x * view.Range().x(), (1 - position.y) * view.Range().y()});
}

void ScrollView::CenterOn(const Node& node) const
{
    Flickable(ItemOf(*this)).CenterOn(ItemOf(node));
}

Vector2 ScrollView::ContentSize() const
{
    return NodeOf(&Flickable(ItemOf(*this)).Content()).Size();
}

void ScrollView::SetScrollEnabled(bool enabled) const
{
    SetProperty("interactive", enabled);
}

} // namespace velmor
