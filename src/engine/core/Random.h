#pragma once

#include <cstdint>
#include <string>

namespace velmor {

/// Chance for presentation only: sounds, effects, suggested names. Secrets come from SecureRandomHex.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    virtual ~Random() = default;

    /// In [min, max); min when that range is empty.
    virtual int Range(int min, int max);
    /// In [min, max].
    virtual float Range(float min, float max);

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// That many bytes from the system's secure source, as lower-case hexadecimal digits.
std::string SecureRandomHex(int byteCount);

} // namespace velmor
