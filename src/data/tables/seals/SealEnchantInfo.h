#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A seal enchant level, from 0.
struct SealEnchantInfo : Record<SealEnchantInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SealEnchantInfo"; }

    int BonusPercent = ReadInt("BonusPercent");
    int NeedCuongHoaThach = ReadInt("NeedCuongHoaThach");
    int NeedCuongHoaThachSaleOff = ReadInt("NeedCuongHoaThachSaleOff"); // while the enchant event runs
    int NeedGold = ReadInt("NeedGold");
    int NeedBuaBinhAn = ReadInt("NeedBuaBinhAn");
    int NeedTinhThiet = ReadInt("NeedTinhThiet");
    int SuccessPercent = ReadInt("SuccessPercent");
};

} // namespace velmor
