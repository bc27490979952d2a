#pragma once

namespace velmor {

/// The rounds of the knockout count down: round `id` has 2^(id - 1) warriors.
struct ArenaRound {
    enum Id { Finished = 1, Final, SemiFinals, QuarterFinals, RoundOf16, RoundOf32, RoundOf64 };
};

} // namespace velmor
