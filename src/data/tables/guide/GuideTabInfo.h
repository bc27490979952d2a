#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A tab of the game guide.
struct GuideTabInfo : Record<GuideTabInfo> {
    using Record::Record;
    static const char* GetFilename() { return "GuideTabInfo"; }

    std::string Header = ReadString("Header");
    int ContentStart = ReadInt("ContentStart");
    int ContentEnd = ReadInt("ContentEnd");
    IntArray HyperLinkIds = ReadArrayInt("HyperLinkIds");
    int RevControl = ReadInt("RevControl"); // above 0 hides the tab
};

} // namespace velmor
