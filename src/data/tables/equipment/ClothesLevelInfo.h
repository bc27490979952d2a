/*
 * Loads a level's name, gold amounts and seal experience through default member initialisers,
 * which run in declaration order during construction.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An equipment level.
struct ClothesLevelInfo : Record<ClothesLevelInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ClothesLevelInfo"; }

    std::string Name = ReadString("Name");
    int NeedGold = ReadInt("NeedGold");
    int SellGold = ReadInt("SellGold");
    int ReceiveSealExp = ReadInt("ReceiveSealExp");
};

} // namespace velmor
