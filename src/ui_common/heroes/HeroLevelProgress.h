#pragma once

namespace velmor {

/// Where a total of experience puts a hero.
struct HeroLevelProgress {
    static HeroLevelProgress FromExp(int totalExp);
    /// At the very start of the level.
    static HeroLevelProgress AtLevel(int level);

    /// How full the bar is.
    float Share() const;

    int Level = 0;
    /// Gathered within the level, out of `ExpUp`, which is 0 at the last level.
    int Exp = 0;
    int ExpUp = 0;
};

} // namespace velmor
