#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The name of a resource, by ResourceType.
struct ResourceTypeInfo : Record<ResourceTypeInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ResourceTypeInfo"; }

    std::string Name = ReadString("Name");
};

} // namespace velmor
