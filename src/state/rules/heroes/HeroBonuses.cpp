/*
 * Adds up what titles, gems and equipment sets give a hero. Gems and sets each have a table that
 * pairs a row's field with an attribute index, and Add walks it to raise the caller's vector.
 * Titles are worked out apart, as three figures returned by value.
 */
#include "state/rules/heroes/HeroBonuses.h"

#include "data/tables/equipment/ClothesSetInfo.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/items/GemInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "state/models/heroes/HeroAttributes.h"

#include <algorithm>

namespace velmor::DataHelper {
namespace {

constexpr std::pair<int GemInfo::*, int> GemFigures[] = {
    {&GemInfo::GiapChien, HeroAttributes::GIAP_CHIEN},
    {&GemInfo::Heal, HeroAttributes::HEAL},
    {&GemInfo::ChienPhap, HeroAttributes::CHIEN_PHAP},
    {&GemInfo::MuuLuoc, HeroAttributes::MUU_LUOC},
    {&GemInfo::NeTranh, HeroAttributes::NE_TRANH},
    {&GemInfo::ChinhXac, HeroAttributes::CHINH_XAC},
    {&GemInfo::DefChienPhap, HeroAttributes::DEF_CHIEN_PHAP},
    {&GemInfo::DefMuuLuoc, HeroAttributes::DEF_MUU_LUOC},
};

// Field and attribute names differ here: KyNang raises SKILL_LEVEL and SinhLuc raises HEAL, for
// example.
constexpr std::pair<int ClothesSetInfo::*, int> SetFigures[] = {
    {&ClothesSetInfo::KyNang, HeroAttributes::SKILL_LEVEL},
    {&ClothesSetInfo::MuuLuoc, HeroAttributes::MUU_LUOC},
    {&ClothesSetInfo::KhangMuuLuoc, HeroAttributes::DEF_MUU_LUOC},
    {&ClothesSetInfo::ChienPhap, HeroAttributes::CHIEN_PHAP},
    {&ClothesSetInfo::KhangChienPhap, HeroAttributes::DEF_CHIEN_PHAP},
    {&ClothesSetInfo::NeTranh, HeroAttributes::NE_TRANH},
    {&ClothesSetInfo::ChinhXac, HeroAttributes::CHINH_XAC},
    {&ClothesSetInfo::GiapChien, HeroAttributes::GIAP_CHIEN},
    {&ClothesSetInfo::SinhLuc, HeroAttributes::HEAL},
};

template <class Row, std::size_t N>
void Add(const Row& row, const std::pair<int Row::*, int> (&figures)[N], std::vector<int>& attributes)
{
    // Makes room for the attributes before indexing; a longer vector keeps its length, and new
    // entries start at 0.
    attributes.resize(std::max<std::size_t>(attributes.size(), HeroAttributes::COUNT));
    // Adding rather than assigning lets several gems and sets build up in one vector.
    for (const auto& [field, attribute] : figures)
        attributes[attribute] += row.*field;
}

} // namespace

TitleBonus GeneralTitleBonus(const WarlordTitleInfo& warlord, const GeneralTitleInfo& title)
{
    TitleBonus bonus{title.Strength, title.Intelligence, title.Soldiers};
    // The top title takes the warlord's own figures whole, in place of the flat Bonus.
    if (title.id == TopGeneralTitle) {
        bonus.Strength += warlord.Strength;
        bonus.Intelligence += warlord.Intelligence;
        bonus.Soldiers += warlord.Soldiers;
        return bonus;
    }
    // Bonus goes only to figures the title already has: 10, 0 and 5 with a Bonus of 3 become 13, 0
    // and 8.
    for (int* value : {&bonus.Strength, &bonus.Intelligence, &bonus.Soldiers})
        *value += *value > 0 ? warlord.Bonus : 0;
    return bonus;
}

std::span<const std::pair<int GemInfo::*, int>> GemEffects()
{
    // Views a static table, so the span stays valid.
    return GemFigures;
}

void AddGemAttributes(int gemId, std::vector<int>& attributes)
{
    // An unknown gem leaves the vector untouched, even its length.
    if (const GemInfo* gem = GemInfo::Find(gemId))
        Add(*gem, GemFigures, attributes);
}

void AddSetAttributes(int setKind, int quality, std::vector<int>& attributes)
{
    if (const ClothesSetInfo* set = ClothesSetInfo::Find(ClothesSetInfo::Key(setKind, quality)))
        Add(*set, SetFigures, attributes);
}

} // namespace velmor::DataHelper
