#pragma once

#include <string>
#include <string_view>

namespace velmor {
class Equipment;
class Label;
struct ClothesInfo;
} // namespace velmor

/// How pieces, seals and gems read on screen. The strings are rich text.
namespace velmor::UIHelper {

/// RRGGBBAA, without the "#".
const char* EquipmentColorByQuality(int quality);
std::string InQualityColor(std::string_view richText, int quality);

std::string EquipmentName(const ClothesInfo& info, int quality);
std::string EquipmentNameLvl(const ClothesInfo& info, int quality, int level);
/// The unknown name for a record that the tables cannot describe.
std::string EquipmentNameLvl(const Equipment& equipment);
void SetEquipmentName(const Label& label, const Equipment& equipment);
void SetEquipmentName(const Label& label, const ClothesInfo& info, int quality);

/// The name of a slot; empty for an unknown type.
std::string EquipmentType(int type);

void SetGemName(int gemId, const Label& label);
/// A gem with several effects shows the last.
void SetGemEffectInfo(int gemId, const Label& effectName, const Label& effectValue);
/// `attributeType` is a `HeroAttributes` index. The name is left alone for one that a seal cannot raise.
void SetExtraEffectInfo(const Label& effectName, const Label& effectValue, int attributeType, int attributeValue);

} // namespace velmor::UIHelper
