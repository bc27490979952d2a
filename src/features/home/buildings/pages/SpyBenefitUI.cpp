/*
 * Lists the spy levels in a table and scrolls to the given one. Rows count from 0 and levels from
 * 1, so row 0 shows level 1. Row heights follow the length of each description.
 */
#include "features/home/buildings/pages/SpyBenefitUI.h"

#include "base/Format.h"
#include "data/tables/world/SpyCenterLevel.h"
#include "framework/ui/StringHelper.h"
#include "state/rules/castles/Spying.h"

namespace velmor {
namespace {

constexpr float MinRowHeight = 90;
constexpr float RowPadding = 25;

} // namespace

VELMOR_CONTROLLER(SpyBenefitCell);
VELMOR_CONTROLLER(SpyBenefitUI);

void SpyBenefitCell::Show(int level, bool current) const
{
    const SpyCenterLevel& info = SpyCenterLevel::Get(level);
    GetNode().SetProperty("selected", current);
    // The pattern was read from this same label when the cell was built, so overwriting the text
    // does not lose it.
    spyLevel.SetText(Format(levelFormat, level, StringHelper::FormatNumberDecimal(info.Point)));
    description.SetText(info.Des);
}

void SpyBenefitUI::Show(int level)
{
    table.SetSource(
        *this, {.rowCount = [] { return DataHelper::MaxSpyLevel; },
                .fillRow = [this, level](int row) { table.Dequeue<SpyBenefitCell>().Show(row + 1, row + 1 == level); },
                .rowHeight = [this](int row) { return RowHeight(row); }});
    table.ReloadData();
    table.RevealRow(level - 1);
}

float SpyBenefitUI::RowHeight(int row) const
{
    // The sample label measures the text: 80 high gives 105, while 40 gives 65 and is raised to
    // 90.
    textSample.SetText(SpyCenterLevel::Get(row + 1).Des);
    return std::max(textSample.PreferredSize().y + RowPadding, MinRowHeight);
}

} // namespace velmor
