/*
 * Tells whether a pack holds anything and indexes its hero updates.
 */
#include "state/models/rewards/GiftPack.h"

namespace velmor {

GiftPack::GiftPack() = default;

// `GotAt` plays no part: a pack already taken can still be non-empty.
bool GiftPack::IsEmpty() const
{
    return Resources().Count() == 0 && Items().Count() == 0 && Equipments().Count() == 0 && Gems().Count() == 0;
}

bool GiftPack::IsEmptyGift() const
{
    return IsEmpty() && UpdateHeroes().Count() == 0 && ListHeroes().Count() == 0;
}

OrderedMap<int, Ref<UpdateHeroCell>> GiftPack::GetUpdateHeroes() const
{
    OrderedMap<int, Ref<UpdateHeroCell>> byHero;
    // The key comes from the cell itself; the synced map's key is ignored.
    for (const auto& [key, cell] : UpdateHeroes())
        byHero.Set(cell->HeroId(), cell);
    return byHero;
}

} // namespace velmor
