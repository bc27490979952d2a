#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A way to donate to the guild.
struct LMDonationInfo : Record<LMDonationInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LMDonationInfo"; }

    int NeedCash = ReadInt("NeedCash");
    int NeedGold = ReadInt("NeedGold");
    int DiemLM = ReadInt("DiemLM"); // guild points gained
};

} // namespace velmor
