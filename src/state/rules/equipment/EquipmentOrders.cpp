/*
 * Orders equipment lists for display and picks pieces for quick equip. Each sort turns a piece
 * into a Rank and leaves the ordering to SortByRank, so empty records and ties are handled in one
 * place. Quick equip builds on the value sort: it chooses one sample piece, then for each empty
 * slot filters the inventory by type and takes the front of the list sorted against that sample.
 */
#include "state/rules/equipment/EquipmentOrders.h"

#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/items/GemInfo.h"
#include "engine/text/Unicode.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/EquipmentStats.h"

#include <algorithm>

namespace velmor::DataHelper {

namespace {

/// Lightest first.
constexpr EquipmentType TypesByWeight[] = {EquipmentType::Seal,   EquipmentType::Riding, EquipmentType::Boots,
                                           EquipmentType::Gloves, EquipmentType::Weapon, EquipmentType::Armor,
                                           EquipmentType::Helmet};
// One above the weights 1 to 7 of the listed types, so the filtered type beats even Helmet.
constexpr int FilteredTypeWeight = 8;
constexpr EquipmentType QuickEquipOrder[] = {EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Gloves,
                                             EquipmentType::Weapon, EquipmentType::Boots, EquipmentType::Riding};
// Given as the owner's kingdom, it keeps the kingdom bonus out of the comparison for seals whose
// SealKingdom() is not 0.
constexpr int NoKingdom = 0;

struct Rank {
    /// Compared in turn, the higher first.
    std::array<int, 4> Keys;
    // Breaks ties of all keys, in ascending order. It is only a view, so the text behind it must
    // outlive the sort.
    std::string_view Name;
};

/// Ranks every piece before it moves any, so a missing table row leaves the list as it was.
template <class RankOf>
void SortByRank(EquipmentList& list, RankOf rankOf)
{
    std::vector<std::pair<Rank, Ref<Equipment>>> ranked;
    for (const Ref<Equipment>& piece : list)
        ranked.emplace_back(piece->IsEmpty() ? Rank{} : rankOf(*piece), piece);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) {
        // Empty records carry a blank Rank, so without this test their zero keys would sink them
        // below the graded pieces.
        if (x.second->IsEmpty() != y.second->IsEmpty())
            return x.second->IsEmpty();
        if (x.first.Keys != y.first.Keys)
            return x.first.Keys > y.first.Keys;
        return Unicode::Compare(x.first.Name, y.first.Name) < 0;
    });
    std::ranges::transform(ranked, list.begin(), [](const auto& entry) { return entry.second; });
}

Rank ThenByGrade(int firstKey, const Equipment& piece)
{
    // What the tables cannot describe goes after what they can.
    if (!piece.IsReadable())
        return {{-1, 0, 0, 0}, {}};
    // Quality outweighs star and star outweighs level: with equal first keys, quality 3 with star
    // 1 goes before quality 2 with star 5.
    return {{firstKey, piece.Quality(), piece.Star(), piece.Level()}, piece.EquipmentInfo().Name};
}

int SortValue(const Equipment& piece, EquipmentSort order)
{
    // SortEquipmentsByAttribute evaluates this before ThenByGrade makes its own check, and the
    // stats below need table rows.
    if (!piece.IsReadable())
        return 0;
    switch (order) {
    case EquipmentSort::Strength:
        return piece.IsSeal() ? SealStrength(piece, NoKingdom) : EquipmentStrength(piece);
    case EquipmentSort::Intelligence:
        return piece.IsSeal() ? SealIntelligence(piece, NoKingdom) : EquipmentIntelligence(piece);
    case EquipmentSort::Agility:
        return piece.IsSeal() ? SealAgility(piece, NoKingdom) : EquipmentAgility(piece);
    case EquipmentSort::Soldiers:
        return piece.IsSeal() ? SealSoldiers(piece, NoKingdom) : EquipmentSoldiers(piece);
    default:
        return piece.Quality();
    }
}

Ref<Equipment> MostValuable(EquipmentList list, const Ref<Equipment>& sample)
{
    // Sorting puts empty records in front, so WornPieces and FilterEquipmentsType drop them
    // beforehand.
    SortEquipmentsValue(list, sample);
    return list.empty() ? nullptr : list.front();
}

EquipmentList WornPieces(const HeroModel& hero)
{
    EquipmentList worn;
    for (const EquipmentType type : QuickEquipOrder) {
        if (const Ref<Equipment> piece = hero.GetEquipment(type); !piece->IsEmpty())
            worn.push_back(piece);
    }
    return worn;
}

} // namespace

int GetFilterSortEquipmentTypeWeight(int type, int activeFilter)
{
    const auto found = std::find(std::begin(TypesByWeight), std::end(TypesByWeight), type);
    const int weight = found == std::end(TypesByWeight) ? 0 : static_cast<int>(found - TypesByWeight) + 1;
    // Gloves are fourth and weigh 4; with filter 4 they weigh 8 and go before Helmet's 7.
    return weight == activeFilter ? FilteredTypeWeight : weight;
}

int EquipGemValue(const Equipment& equipment)
{
    int levels = 0;
    for (const int gemId : equipment.Sockets()) {
        // A gem missing from the table counts nothing; gems of levels 3 and 5 give 8.
        if (const GemInfo* gem = gemId > Equipment::OpenSocket ? GemInfo::Find(gemId) : nullptr)
            levels += gem->Lv;
    }
    return levels;
}

void SortEquipmentByType(EquipmentList& list, int activeFilter)
{
    SortByRank(list, [&](const Equipment& piece) {
        return ThenByGrade(GetFilterSortEquipmentTypeWeight(piece.EquipmentType(), activeFilter), piece);
    });
}

void SortEquipmentsByAttribute(EquipmentList& list, EquipmentSort order)
{
    // An order outside the enum leaves the list untouched; the test relies on Quality being first
    // and Soldiers last.
    if (order >= EquipmentSort::Quality && order <= EquipmentSort::Soldiers)
        SortByRank(list, [&](const Equipment& piece) { return ThenByGrade(SortValue(piece, order), piece); });
}

void SortEquipmentsValue(EquipmentList& list, const Ref<Equipment>& sample)
{
    SortByRank(list, [&](const Equipment& piece) {
        if (!piece.IsReadable())
            return Rank{{-1, 0, 0, 0}};
        const bool sameSet =
            sample && sample->IsReadable() && piece.EquipmentInfo().Kind == sample->EquipmentInfo().Kind;
        // sameSet counts as 1 or 0, so a match with the sample's kind outweighs quality. Star and
        // name are not compared here.
        return Rank{{sameSet, piece.Quality(), piece.Level(), EquipGemValue(piece)}};
    });
}

void FilterEquipmentsType(int type, EquipmentList& list)
{
    std::erase_if(list, [type](const Ref<Equipment>& piece) {
        // A piece that the tables cannot describe is offered for nothing.
        return piece->IsEmpty() || !piece->IsReadable() || piece->EquipmentType() != type;
    });
}

Ref<Equipment> FastHeroEquipType(const Equipment& slot, int type, const InventoryModel& inventory,
                                 const Ref<Equipment>& sample)
{
    if (!slot.IsEmpty())
        return nullptr;
    EquipmentList candidates = inventory.Equipments().Dictionary().Values();
    FilterEquipmentsType(type, candidates);
    return MostValuable(std::move(candidates), sample);
}

EquipmentList FastHeroEquip(const HeroModel& hero, const InventoryModel& inventory)
{
    // Chosen once, from what is worn or else from the whole inventory, so the slots are all
    // matched against the same kind.
    const Ref<Equipment> sample =
        MostValuable(hero.IsNoEquipment() ? inventory.Equipments().Dictionary().Values() : WornPieces(hero), nullptr);
    EquipmentList chosen;
    for (const EquipmentType type : QuickEquipOrder) {
        // Each type is asked for once, so no piece can be picked for two slots.
        if (const Ref<Equipment> piece = FastHeroEquipType(*hero.GetEquipment(type), type, inventory, sample))
            chosen.push_back(piece);
    }
    return chosen;
}

} // namespace velmor::DataHelper
