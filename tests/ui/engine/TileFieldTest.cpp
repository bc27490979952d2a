/*
 * Tests a widget that draws a grid of cells, each with a tint and border, a ground and a badge.
 * Some checks ask the field for its state, others read the drawn pixels, which takes a frame after
 * the change. The probe has three cells of 60 by 40, two in the first row and one in the second,
 * and calls for cells beyond them are ignored. Positions are measured from the field's origin at
 * its lower left, so the first row begins 40 above it.
 */
#include "engine/widgets/TileField.h"
#include "engine/resources/Resources.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// The tint of look 1 in the probe's layout.
constexpr Color Red = Color::Rgb(0xFF0000);

class TileFields : public testing::Test {
protected:
    // The order of these members matters: the driver runs on the services' clock, and the field
    // belongs to a screen that the driver opens.
    TestServices services;
    UiDriver ui{services.Clock()};
    TileField field{ui.Open("TileFieldProbe").FindNode("field")};
};

TEST_F(TileFields, ATintFadesFromTheColourAsItStandsButNotInTheFrameThatShowsTheField)
{
    ui.Step();
    // As a cached screen shows again.
    field.SetActive(false);
    field.SetActive(true);
    // Set in the same frame in which the field became active, so the colour is there at once.
    field.SetLook(0, 1);
    EXPECT_EQ(field.Tint(0), Red) << "a field that shows does not fade in";
    EXPECT_FALSE(field.Fading(0));

    // Once a frame has passed the field no longer counts as newly shown, and the next look fades
    // in.
    ui.Step();
    field.SetLook(0, 2);
    // A fade is still running after 0.5 seconds and over after 1.1, so here the red of look 1 and
    // the blue of look 2 are mixed.
    ui.Wait(0.5);
    EXPECT_TRUE(field.Fading(0));
    const Color halfway = field.Tint(0);
    EXPECT_GT(halfway.r, 0.2f);
    EXPECT_GT(halfway.b, 0.2f);

    // Look 0 clears the cell. Its fade must start from the mixed colour, not jump to the full blue
    // first, and it ends with an alpha of 0.
    field.SetLook(0, 0);
    EXPECT_NEAR(field.Tint(0).b, halfway.b, 0.01f) << "an interrupted fade goes on from where it stood";
    ui.Wait(1.1);
    EXPECT_FALSE(field.Fading(0));
    EXPECT_EQ(field.Tint(0).a, 0);
}

TEST_F(TileFields, DrawsEachCellsTintInsideItsBorderAndIgnoresWhatIsNotInIt)
{
    // Two cells that do not exist, before and after the three real ones, and a look that does not
    // exist on a real cell.
    for (const auto& [index, look] : {std::pair{-1, 1}, {3, 1}, {1, 9}})
        field.SetLook(index, look);
    EXPECT_EQ(field.Tint(1).a, 0) << "a look the layout does not have draws nothing";
    field.SetLook(2, 2);
    ui.Wait(1.1);

    // The third cell, on the second row: its border, then its tint.
    const Rect fieldRect = field.ScreenRect();
    const Rect third{{fieldRect.origin.x, fieldRect.origin.y}, {60, 40}};
    const std::vector<std::vector<Color>> pixels = ui.Pixels(third);
    // Pixels are indexed by row, then column: column 1 of the middle row lies in the green border,
    // column 30 in the blue tint.
    const Color edge = pixels[20][1];
    const Color middle = pixels[20][30];
    EXPECT_GT(edge.g, 0.9f);
    EXPECT_LT(edge.b, 0.1f);
    EXPECT_GT(middle.b, 0.9f);
    EXPECT_LT(middle.g, 0.1f);
    const Color firstCell = ui.Pixels({{fieldRect.origin.x, fieldRect.origin.y + 40}, {60, 40}})[20][30];
    EXPECT_LT(firstCell.b, 0.5f) << "the first cell keeps nobody's look";
}

TEST_F(TileFields, ABadgeIsAPillAtItsCellsBottomLeftThatAHugeTextNeverOutgrows)
{
    field.SetBadge(0, "7");
    // Forty digits are far wider than the cell's 60.
    field.SetBadge(1, std::string(40, '9'));
    field.SetBadge(-1, "1");
    field.SetBadge(3, "1");
    // What was given to a cell outside the field is not kept, so it reads as empty.
    EXPECT_EQ(field.Badge(3), "");
    ui.Step();

    // Across each pill's middle: the plate from the cell's margin to its own end, then the cell again.
    const Rect fieldRect = field.ScreenRect();
    constexpr int Middle = 24;
    const auto row = [&](int cell) {
        return ui.Pixels({{fieldRect.origin.x + 60.f * cell, fieldRect.origin.y + 40}, {60, 40}})[Middle];
    };
    const auto white = [](const Color& pixel) { return pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f; };
    const std::vector<Color> shortOne = row(0);
    EXPECT_TRUE(white(shortOne[5]));
    EXPECT_FALSE(white(shortOne[50])) << "a short count keeps the pill's least width";
    // The plate ends between columns 54 and 58, so it stays short of the cell's edge at 60.
    const std::vector<Color> hugeOne = row(1);
    EXPECT_TRUE(white(hugeOne[54]));
    EXPECT_FALSE(white(hugeOne[58])) << "a huge count is cut short inside its cell";
    EXPECT_TRUE(white(hugeOne[53])) << "and its text ends before the pill does";

    // As a cached screen shows again.
    field.SetActive(false);
    ui.Step();
    field.SetActive(true);
    ui.Step();
    EXPECT_TRUE(white(row(0)[5])) << "still drawn when shown again";
    // An empty text takes away the plate too, not only the digits on it.
    field.SetBadge(0, "");
    ui.Step();
    EXPECT_FALSE(white(row(0)[5]));
}

// A renderer that has drawn the field reads each node that joins it at once, before the frame is drawn.
TEST_F(TileFields, AGroundOrABadgeGivenToAFieldAlreadyDrawnIsDrawnToo)
{
    ui.Step();
    const Rect fieldRect = field.ScreenRect();
    const Rect third{{fieldRect.origin.x, fieldRect.origin.y}, {60, 40}};
    // Gives the new pixels, or nothing if they equal the old ones, so an empty result means that
    // the addition was not drawn.
    const auto drawnAnew = [&](const std::vector<std::vector<Color>>& before) {
        ui.Step();
        const std::vector<std::vector<Color>> now = ui.Pixels(third);
        return now != before ? now : std::vector<std::vector<Color>>();
    };
    const std::vector<std::vector<Color>> bare = ui.Pixels(third);
    field.SetGround(2, services->Resources().FindSprite("icon/army"));
    const std::vector<std::vector<Color>> grounded = drawnAnew(bare);
    ASSERT_FALSE(grounded.empty()) << "the ground";
    // Compared with the picture that already has the ground, so the badge cannot pass on the
    // ground's change.
    field.SetBadge(2, "5");
    EXPECT_FALSE(drawnAnew(grounded).empty()) << "the badge";
}

} // namespace
