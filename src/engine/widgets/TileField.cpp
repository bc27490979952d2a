/*
 * Passes each call to the TileFieldItem behind the node, which keeps the grounds, looks and badges
 * by cell index; this side adds only the conversion between Qt's colours and strings and the
 * engine's.
 */
#include "engine/widgets/TileField.h"

#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/widgets/qt/TileFieldItem.h"

namespace velmor {

bool TileField::Matches(const Node& node)
{
    // The other methods fetch the item as a TileFieldItem, so they need a node that passes this
    // test.
    return qobject_cast<TileFieldItem*>(&ItemOf(node)) != nullptr;
}

int TileField::Count() const
{
    return ItemOf<TileFieldItem>(*this).Count();
}

void TileField::SetGround(int index, const Sprite& ground) const
{
    ItemOf<TileFieldItem>(*this).SetGround(index, ground);
}

Sprite TileField::Ground(int index) const
{
    return ItemOf<TileFieldItem>(*this).Ground(index);
}

void TileField::SetLook(int index, int look) const
{
    ItemOf<TileFieldItem>(*this).SetLook(index, look);
}

int TileField::Look(int index) const
{
    return ItemOf<TileFieldItem>(*this).Look(index);
}

Color TileField::Tint(int index) const
{
    // During a fade this can differ from the tint of the look that Look returns.
    return ToColor(ItemOf<TileFieldItem>(*this).Tint(index));
}

void TileField::SetBadge(int index, std::string_view text) const
{
    ItemOf<TileFieldItem>(*this).SetBadge(index, ToQString(text));
}

std::string TileField::Badge(int index) const
{
    return ItemOf<TileFieldItem>(*this).Badge(index).toStdString();
}

bool TileField::Fading(int index) const
{
    return ItemOf<TileFieldItem>(*this).Fading(index);
}

} // namespace velmor
