#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An inventory item. The inventory may hold items that have no row.
struct ItemInfo : Record<ItemInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ItemInfo"; }

    std::string Name = ReadString("Name");
    std::string Description = ReadString("Description");
    std::string EffectDetail = ReadString("EffectDetail");
    int Visible = ReadInt("Visible");
    int Usable = ReadInt("Usable");
    int TransformId = ReadInt("TransformId");
    int Slot = ReadInt("Slot");         // above 0: takes a bag slot
    int Multiply = ReadInt("Multiply"); // above 0: several can be used at once
    int UseHandler = ReadInt("UseHandler");
    IntArray Params = ReadArrayInt("Params");
};

} // namespace velmor
