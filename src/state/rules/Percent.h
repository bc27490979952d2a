#pragma once

#include "base/Numbers.h"

#include <initializer_list>

namespace velmor::DataHelper {

/// Truncated, and divided in single precision as the server does it: large amounts lose their last digits.
inline int64_t PercentOf(int64_t amount, int percent)
{
    return ToLong(static_cast<float>(amount * percent) / 100);
}

/// Each bonus is taken of the base and truncated on its own.
inline int64_t WithBonuses(int64_t base, std::initializer_list<int> percents)
{
    int64_t total = base;
    for (const int percent : percents)
        total += PercentOf(base, percent);
    return total;
}

/// 25 gives 0.25.
inline float PercentFactor(int percent)
{
    return static_cast<float>(percent) / 100;
}

} // namespace velmor::DataHelper
