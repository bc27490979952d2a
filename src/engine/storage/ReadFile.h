#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmor {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

bool IsFile(const std::string& path);

/// Whether the path, joined to a folder, is certain to name something inside that folder.
bool StaysInFolder(std::string_view relativePath);

} // namespace velmor
