#include "ui_common/equipment/EquipmentPreview.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmor {
namespace {

// A preview is only ever of a piece: an item or resource row read as one would open the wrong piece.
TEST(RewardPieceTest, OnlyAnEquipmentRowNamesAPiece)
{
    const std::vector<std::vector<int>> noPiece = {
        {2, 31, 4, 1, 2}, {1, 4, 50000}, {5, 13, 1}, {3}, {3, 0, 4, 1, 2}, {}};
    for (const std::vector<int>& row : noPiece)
        EXPECT_FALSE(PieceOfReward(row)) << "row of kind " << (row.empty() ? -1 : row[0]);

    const std::optional<EquipmentPreview> piece = PieceOfReward(std::vector{3, 31, 4, 2, 5});
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->EquipId, 31);
    EXPECT_EQ(piece->Quality, 4);
    EXPECT_EQ(piece->Level, 2);
    EXPECT_EQ(piece->Star, 5);
    // A short row reads its missing level and star as 0.
    EXPECT_EQ(PieceOfReward(std::vector{3, 31, 4})->Star, 0);
}

} // namespace
} // namespace velmor
