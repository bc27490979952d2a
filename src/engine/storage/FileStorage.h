#pragma once

#include "engine/storage/Storage.h"

namespace velmor {

/// A file that only its owner can read. A write replaces it whole or not at all.
class FileStorage final : public IStorage {
public:
    explicit FileStorage(std::string path) : path(std::move(path)) {}

    std::string Read() override;
    bool Write(const std::string& document) override;
    void Remove();

private:
    std::string path;
};

} // namespace velmor
