#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A named cash price.
struct CostCashInfo : Record<CostCashInfo> {
    using Record::Record;
    static const char* GetFilename() { return "CostCashInfo"; }

    std::string Title = ReadString("Title");
    int Cash = ReadInt("Cash");
};

} // namespace velmor
