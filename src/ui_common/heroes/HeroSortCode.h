#pragma once

namespace velmor {

/// A hero value that lists sort by and cells show. `VelmorAssets` has an icon for each.
enum HeroSortCode : int {
    FILTER_POWER,
    FILTER_LEVEL,
    FILTER_AGE,
    /// Strength and intelligence together.
    FILTER_SUM,
    FILTER_INT,
    FILTER_STR,
    FILTER_AGI,
    FILTER_SOLDIER,
};

} // namespace velmor
