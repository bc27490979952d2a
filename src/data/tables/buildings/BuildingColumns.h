#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The columns with which the level table of every building but the headquarters begins. A row holds what it takes to
/// reach its level.
struct BuildingColumns : Row {
    using Row::Row;

    std::string Name = ReadString("Name");
    int Level = ReadInt("Level");
    int HQLevel = ReadInt("HQLevel");           // headquarters level needed in the same castle
    int CostHoaCuong = ReadInt("CostHoaCuong"); // count of ItemId::HoaCuong
    int CostGold = ReadInt("CostGold");
    int CostFood = ReadInt("CostFood");
};

} // namespace velmor
