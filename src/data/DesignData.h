#pragma once

#include <optional>
#include <string>

namespace velmor {

class Resources;

struct LoadError {
    /// The resource that could not be read, such as "EN/Excels/GemInfo".
    std::string Path;
    std::string Reason;

    std::string Message() const { return Path + ": " + Reason; }
};

/// Replaces the texts and then every design table with those of the selected language. Stops at the first resource
/// that is missing or malformed; the game cannot go on after that.
[[nodiscard]] std::optional<LoadError> LoadDesignData(const Resources& resources);

/// Part of `LoadDesignData`, for a screen that comes before it.
[[nodiscard]] std::optional<LoadError> LoadExtraTexts(const Resources& resources);

} // namespace velmor
