#pragma once

#include <string>

namespace velmor {

/// Where a store keeps its one document between runs.
class IStorage {
public:
    virtual ~IStorage() = default;

    /// Empty when nothing was stored or it cannot be read.
    virtual std::string Read() = 0;
    virtual bool Write(const std::string& document) = 0;
};

} // namespace velmor
