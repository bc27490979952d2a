#pragma once

#include "data/ids/RewardKind.h"

#include <cstdint>
#include <span>

namespace velmor {

/// Names the elements of a reward as tables and the server write it. A missing element reads as 0.
class RewardRow {
public:
    explicit RewardRow(std::span<const int> row) : row(row) {}

    RewardKind Kind() const { return RewardKind{At(0)}; }
    int Id() const { return At(1); }
    int Amount() const { return At(2); }

    // Equipment and seals.
    int Quality() const { return At(2); }
    int Level() const { return At(3); }
    int Star() const { return At(4); }
    int EnchantLevel() const { return At(4); }

private:
    int At(std::size_t index) const { return index < row.size() ? row[index] : 0; }

    std::span<const int> row;
};

/// As in the bag: an entry without an id or a count above zero stands for nothing received.
inline bool IsReceived(int id, std::int64_t count)
{
    return id > 0 && count > 0;
}

} // namespace velmor
