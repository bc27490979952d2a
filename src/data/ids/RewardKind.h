#pragma once

namespace velmor {
namespace reward_kind {

/// The first element of a reward row.
enum RewardKind : int {
    Resource = 1,
    Item = 2,
    Equipment = 3, // seals too
    Gem = 5,
    Hero = 6,
    RandomSeal = 10,
};

} // namespace reward_kind

using reward_kind::RewardKind;

} // namespace velmor
