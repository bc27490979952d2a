#pragma once

#include "engine/Widgets.h"
#include "engine/widgets/TileField.h"
#include "framework/ui/PlacedPart.h"

#include <cstdint>
#include <string>

namespace velmor {

/// How a cell's holder stands to the viewer.
enum class CellHolder { Nobody, Ally, Enemy };

/// The look of a cell that one side holds: its colour and, while forces stand on it, the flag and their number.
class GuildWarOccupiedCell final : public Controller {
public:
    void ShowCell(bool isCampLeft, bool isEnemy, int numMembers) const;

private:
    Image cellFlag{this, "cellFlag"};
    Image cellColor{this, "cellColor"};
    Label numOccupied{this, "numOccupied"};
};

/// A boss's cell: while the boss is away, the time until it returns.
class GuildWarBossCell final : public Controller {
public:
    void ShowIcon(const Sprite& icon) const { bossIcon.SetSprite(icon); }
    void ShowBoss(std::int64_t timer);
    void RefreshTimer(bool init);
    void Refresh() const;
    bool RunningTimer() const { return runningTimer; }

private:
    void OnUpdate() override;

    Label rebornTime{this, "rebornTime"};
    Image bossIcon{this, "bossIcon"};
    std::int64_t reviveTime = 0;
    bool runningTimer = false;
    std::int64_t prevSec = 0;
};

/// What a map's cells may show, each declared once by the map.
struct GuildWarCellParts {
    const PartTemplate& special;
    const PartTemplate& occupied;
    const PartTemplate& boss;
    const PartTemplate& mark;
    const PartTemplate& ring;
    /// The garrisons' pills, drawn over every cell.
    const TileField& garrisons;
    /// Where the target rings go, over the garrisons.
    const Node& rings;
};

/// One of the 91 cells of the war map: what is built on it and what the war puts on it; its ground and tint are the
/// map's field. A cell is a bare place in the map's grid, and each of its parts is made into it the first time that
/// it shows, so the map opens with only the parts that its cells show.
class GuildWarMapCell {
public:
    GuildWarMapCell(const GuildWarCellParts& parts, const Node& place, int cellId);

    /// For a camp, a boss or a special cell, its picture; once, from the design rows.
    void ShowBuilt(const Sprite& special, bool isBoss);
    void ShowHolder(CellHolder holder, int numOfForces);
    void ShowGarrison(int count);
    /// 0 for none.
    void ShowMission(int mission);
    void ShowTarget(bool target);

    GuildWarBossCell& Boss() { return bossCell.Show(); }
    const Node& GetNode() const { return place; }
    /// The parts as shown; null until first shown.
    const Node& HolderPart() const { return occupiedCell.Made(); }
    /// The garrison's number as its pill shows it; empty for none.
    std::string Garrison() const { return garrisons.Badge(cellId); }
    bool ShowsTarget() const { return targetRing.IsShown(); }
    const Node& TargetPart() const { return targetRing.Made(); }

private:
    Node place;
    int cellId;
    TileField garrisons;
    PlacedPart<Image> specialImage;
    PlacedPart<GuildWarOccupiedCell> occupiedCell;
    PlacedPart<GuildWarBossCell> bossCell;
    PlacedPart<Image> orderMark;
    PlacedPart<Node> targetRing;
};

} // namespace velmor
