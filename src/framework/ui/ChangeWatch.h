#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace velmor {

/// Remembers the number that a screen last drew for: a model's `Version()`, or the server's second.
///     if (castleVersion.Changed(castle->Version())) ShowCastle();
class ChangeWatch {
public:
    /// True at first, and whenever the value differs from the one before.
    bool Changed(std::int64_t value) { return std::exchange(seen, value) != value; }
    void Reset() { seen.reset(); }

private:
    std::optional<std::int64_t> seen;
};

} // namespace velmor
