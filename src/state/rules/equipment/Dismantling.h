#pragma once

#include "base/Ref.h"

namespace velmor {
class Equipment;
struct QualityInfo;
} // namespace velmor

namespace velmor::DataHelper {

/// Only a gem in one of its sockets keeps a piece from being dismantled.
bool EquipmentCanBreak(const Ref<Equipment>& equipment);

// What dismantling returns: gold, and the items of these names.
int EquipmentBreakGiftGold(const Equipment& equipment);
int EquipmentBreakGiftHacThach(const Equipment& equipment);
int EquipmentBreakGiftTinhhSa(const Equipment& equipment);
int EquipmentBreakGiftDacCheNgan(const Equipment& equipment);
int EquipmentBreakGiftLucThiet(const QualityInfo& quality);
int EquipmentBreakGiftHoangThiet(const QualityInfo& quality);
int EquipmentBreakGiftXichThiet(const QualityInfo& quality);
int EquipmentBreakGiftTuThiet(const QualityInfo& quality);

} // namespace velmor::DataHelper
