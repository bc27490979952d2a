#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A guild member's post.
struct GuildFuncInfo : Record<GuildFuncInfo> {
    using Record::Record;
    static const char* GetFilename() { return "GuildFuncInfo"; }

    std::string Name = ReadString("Name");
};

} // namespace velmor
