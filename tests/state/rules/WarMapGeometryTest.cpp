/*
 * Checks how a point on the war map becomes a cell and which cells a figure can step to. Cells are
 * numbered row by row from the top left, 13 to a row in 7 rows, so 45 is the middle one at (0, 0).
 */
#include "state/rules/war/WarMapGeometry.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using namespace WarMap;

TEST(WarMapGeometryTest, ATapIsTheNearestCellAndNothingBeyondTheOuterCells)
{
    struct Case {
        Vector2 point;
        std::optional<int> cell;
    };
    // Centres are 78 apart: 468 is six columns and 234 three rows. A point halfway between two
    // columns, such as x = 39, goes to the right one.
    for (const auto& [point, cell] : {Case{{0, 0}, 45},
                                      {{-468, 234}, 0},
                                      {{468, -234}, 90},
                                      {{38, 38}, 45},
                                      {{39, 0}, 46},
                                      // Rounding alone would wrap to cell 52 and to -7.
                                      {{507, 0}, std::nullopt},
                                      {{0, 273}, std::nullopt},
                                      {{-508, 0}, std::nullopt},
                                      {{0, -274}, std::nullopt}}) {
        EXPECT_EQ(CellAt(point), cell) << point.x << "," << point.y;
        if (cell) {
            // Ties CellAt to CellCentre: a cell whose centre lies a whole cell or more from the
            // point fails.
            EXPECT_LT((CellCentre(*cell) - point).Length(), CellSize) << *cell;
        }
    }
}

TEST(WarMapGeometryTest, AFigureReachesItsNeighboursButNeverACampOrTheOtherEdge)
{
    EXPECT_EQ(MoveTargets(39), (std::vector<int>{26, 27, 40, 52, 53})) << "column 0 has no left";
    // Base A is cell 66. Of its eight neighbours 65, 78 and 79 are left out, as are 11, 12 and 25
    // around base B at cell 24.
    EXPECT_EQ(MoveTargets(TileBaseA), (std::vector<int>{52, 53, 54, 67, 80}));
    EXPECT_EQ(MoveTargets(TileBaseB), (std::vector<int>{10, 23, 36, 37, 38}));
    EXPECT_FALSE(CanMoveTo(39, 38)) << "the end of the row above";
    EXPECT_FALSE(CanMoveTo(45, 45));
    EXPECT_TRUE(MoveTargets(-1).empty()) << "a watcher stands nowhere";
}

} // namespace
} // namespace velmor
