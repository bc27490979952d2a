/*
 * Lays out one category's research as a grid of cells joined by lines, and keeps it current. The
 * tree is built once, on the first switch to it. After that Refresh runs on each update, but
 * redraws the cells and lines only when the research changed, and the timers only when the
 * server's time did.
 */
#include "features/home/research/ResearchCategoryUI.h"

#include "app/GameFlow.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/research/ResearchTypeInfo.h"
#include "state/models/ClientModel.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(ResearchCategoryUI);

void ResearchCategoryUI::OnSwitch(bool active)
{
    if (!active)
        return;
    if (allCells.Count() == 0)
        BuildTree();
    // Forgetting the last state makes the Refresh below redraw the cells on each showing, even if
    // nothing changed.
    research.Reset();
    Refresh();
}

void ResearchCategoryUI::Refresh()
{
    const ClientModel& client = GameFlow::Instance().Client();
    if (research.Changed(client.GameModel()))
        RefreshCells();
    if (second.Changed(client.ServerNow()))
        for (ResearchCell& cell : allCells)
            cell.RefreshTimer();
}

void ResearchCategoryUI::BuildTree()
{
    const std::vector<int>& positions = ResearchTypeInfo::Get(type).Cells;
    // The grid is as large as the furthest cell: columns 1, 2 and 4 give a width of 4.
    int columns = 1;
    int rows = 1;
    for (const int pos : positions) {
        columns = std::max(columns, ResearchPosInfo::Get(pos).Column);
        rows = std::max(rows, ResearchPosInfo::Get(pos).Row);
    }
    GetNode().SetProperty("columns", columns);
    GetNode().SetProperty("rows", rows);

    for (const int pos : positions) {
        AddLinksTo(pos);
        allCells.Add().Place(pos, KingdomOf(pos));
    }
}

void ResearchCategoryUI::AddLinksTo(int pos)
{
    const ResearchPosInfo& to = ResearchPosInfo::Get(pos);
    for (const int fromPos : to.NeedAtleastOne) {
        const ResearchPosInfo& from = ResearchPosInfo::Get(fromPos);
        // A requirement from another category has no cell in this tree for a line to start from.
        if (from.Type != to.Type)
            continue;
        const Node line = lines.Add();
        line.SetProperty("fromColumn", from.Column);
        line.SetProperty("fromRow", from.Row);
        line.SetProperty("toColumn", to.Column);
        line.SetProperty("toRow", to.Row);
        // The starting position is kept because its research level alone decides whether the line
        // is lit.
        links.push_back({fromPos, line});
    }
}

int ResearchCategoryUI::KingdomOf(int pos) const
{
    const auto found = std::ranges::find(kingdomCells, pos);
    // Counts from 1, with 0 for a position not in the list: with {40, 52}, position 52 gives 2 and
    // position 41 gives 0.
    return found == kingdomCells.end() ? 0 : static_cast<int>(found - kingdomCells.begin()) + 1;
}

void ResearchCategoryUI::RefreshCells()
{
    const ClientModel& client = GameFlow::Instance().Client();
    for (ResearchCell& cell : allCells)
        cell.ShowCell();
    for (const Link& link : links)
        link.line.SetProperty("lit", client.ResearchLevel(link.fromPos) > 0);
}

} // namespace velmor
