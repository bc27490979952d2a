#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// What a rebirth raises, by hero kind and rebirth number.
struct RebornDetailInfo : Record<RebornDetailInfo> {
    using Record::Record;
    static const char* GetFilename() { return "RebornDetailInfo"; }

    int rebornCount = ReadInt("rebornCount");
    int HeroKind = ReadInt("HeroKind");
    IntArray EffectId = ReadArrayInt("EffectId");       // AttibuteInfo ids
    IntArray EffectValue = ReadArrayInt("EffectValue"); // parallel to EffectId

    static int Key(int heroKind, int rebirth) { return heroKind * 1000 + rebirth; }
};

} // namespace velmor
