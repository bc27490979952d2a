/*
 * Provides a repeatable generator for presentation and a separate source of secret bytes. The two
 * share no state.
 */
#include "engine/core/Random.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmor {

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Subtracted in 64 bits, because the distance between two ints can exceed an int.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales a 32-bit number to the width: for 0 to 10, a draw of 2^31 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * width) >> 32));
}

float Random::Range(float min, float max)
{
    // Dividing by the largest draw makes max itself reachable.
    const double fraction = static_cast<double>(Next()) / std::numeric_limits<std::uint32_t>::max();
    return std::lerp(min, max, static_cast<float>(fraction));
}

// The high half of a 64-bit linear congruential generator: the same sequence on every platform.
std::uint32_t Random::Next()
{
    constexpr std::uint64_t Multiplier = 6364136223846793005U;
    constexpr std::uint64_t Increment = 1442695040888963407U;
    state = state * Multiplier + Increment;
    // The low bits of such a generator repeat after short periods, so they are dropped.
    return static_cast<std::uint32_t>(state >> 32);
}

std::string SecureRandomHex(int byteCount)
{
    QByteArray bytes(byteCount, '\0');
    // Each call supplies one byte, which becomes two digits.
    std::generate(bytes.begin(), bytes.end(), [] { return static_cast<char>(QRandomGenerator::system()->generate()); });
    return bytes.toHex().toStdString();
}

} // namespace velmor
