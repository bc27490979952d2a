/*
 * Turns pieces, seals and gems into the names, colours and effect lines that labels show. Names of
 * pieces pass through InQualityColor, which wraps them in a colour tag chosen by quality, and the
 * overloads that take a record check IsReadable before they use its table row. Gem effects end in
 * SetExtraEffectInfo, which takes any attribute and value, so gem effects and other bonuses read
 * alike.
 */
#include "ui_common/equipment/EquipmentText.h"

#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/items/GemInfo.h"
#include "data/text/TextData.h"
#include "engine/widgets/Label.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/heroes/HeroBonuses.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor::UIHelper {
namespace {

// Searched by the first member, so the order of the rows carries no meaning.
constexpr std::pair<int, Text> AttributeWords[] = {
    {HeroAttributes::GIAP_CHIEN, Text::StatMelee},
    {HeroAttributes::HEAL, Text::StatHealth},
    {HeroAttributes::CHIEN_PHAP, Text::StatTactics},
    {HeroAttributes::MUU_LUOC, Text::StatStratagems},
    {HeroAttributes::NE_TRANH, Text::StatEvasion},
    {HeroAttributes::CHINH_XAC, Text::StatAccuracy},
    {HeroAttributes::DEF_CHIEN_PHAP, Text::StatTacticDefense},
    {HeroAttributes::DEF_MUU_LUOC, Text::StatStratagemDefense},
    {HeroAttributes::BINH_LUC, Text::StatTroops},
};

} // namespace

const char* EquipmentColorByQuality(int quality)
{
    constexpr const char* Colors[] = {"D6D6D8FF", "00FF1EFF", "FFD409FF", "FF0000FF", "AF17BFFF"};
    // Qualities count from 1 and the array from 0: quality 3 takes index 2, "FFD409FF". Anything
    // outside 1 to 5, such as 0 or 6, falls back to the first colour. The pointer refers to a
    // string literal and stays valid after the call.
    return Colors[quality >= 1 && quality <= std::ssize(Colors) ? quality - 1 : 0];
}

std::string InQualityColor(std::string_view richText, int quality)
{
    return Format("<color=#{0}>{1}</color>", EquipmentColorByQuality(quality), richText);
}

std::string EquipmentName(const ClothesInfo& info, int quality)
{
    return InQualityColor(info.Name, quality);
}

std::string EquipmentNameLvl(const ClothesInfo& info, int quality, int level)
{
    // The level is formatted in before the wrapping, so it takes the quality colour along with the
    // name.
    return InQualityColor(Format(TextFormat::NameAndLevel, info.Name, level), quality);
}

std::string EquipmentNameLvl(const Equipment& equipment)
{
    if (!equipment.IsReadable())
        return TextData::getClientText(Text::UnknownItemName);
    return EquipmentNameLvl(equipment.EquipmentInfo(), equipment.Quality(), equipment.Level());
}

void SetEquipmentName(const Label& label, const Equipment& equipment)
{
    // The unknown name is set without a colour tag, as no quality is read from such a record.
    if (!equipment.IsReadable())
        return label.SetText(TextData::getClientText(Text::UnknownItemName));
    SetEquipmentName(label, equipment.EquipmentInfo(), equipment.Quality());
}

void SetEquipmentName(const Label& label, const ClothesInfo& info, int quality)
{
    label.SetText(EquipmentName(info, quality));
}

std::string EquipmentType(int type)
{
    constexpr Text Names[] = {Text::SlotHelmet, Text::SlotArmor, Text::SlotWeapon, Text::SlotRiding,
                              Text::SlotGloves, Text::SlotBoots, Text::SlotSeal};
    // The type is the index into Names, so the order of the array is fixed: 2 gives the weapon
    // slot, 6 the seal, and -1 or 7 an empty string.
    return type >= 0 && type < std::ssize(Names) ? TextData::getClientText(Names[type]) : std::string();
}

void SetGemName(int gemId, const Label& label)
{
    const GemInfo* gem = GemInfo::Find(gemId);
    label.SetText(gem ? gem->Name : TextData::getClientText(Text::UnknownItemName));
}

void SetGemEffectInfo(int gemId, const Label& effectName, const Label& effectValue)
{
    const GemInfo* gem = GemInfo::Find(gemId);
    // Both labels are written for a gem without a table row; clearing the value keeps the number
    // of an earlier gem from standing beside the unknown name.
    if (!gem) {
        effectName.SetText(TextData::getClientText(Text::UnknownItemName));
        effectValue.SetText({});
        return;
    }
    // Each positive effect overwrites both labels, so the order of GemEffects decides which one
    // remains.
    for (const auto& [field, attribute] : DataHelper::GemEffects())
        if (gem->*field > 0)
            SetExtraEffectInfo(effectName, effectValue, attribute, gem->*field);
}

void SetExtraEffectInfo(const Label& effectName, const Label& effectValue, int attributeType, int attributeValue)
{
    // The value is written whether or not the attribute has a word, so an unknown attribute still
    // shows its number.
    effectValue.SetText(Format("+{0}", attributeValue));
    // A row may raise an attribute that the client has no word for: it reads as unknown, not as the last one shown.
    const auto found = std::ranges::find(AttributeWords, attributeType, &std::pair<int, Text>::first);
    effectName.SetText(found != std::end(AttributeWords) ? TextData::getClientText(found->second)
                                                         : std::string(UIHelper::UnknownMark));
}

} // namespace velmor::UIHelper
