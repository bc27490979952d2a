#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"

namespace velmor {

class IndexModel;

/// One rival in the list: name and level, guild, kingdom, and a shield's count-down.
class FightingOpponentCell final : public Controller {
public:
    /// Null leaves the cell empty.
    void Show(int index, Ref<IndexModel> info);
    int Index() const { return index; }

    Callback<const FightingOpponentCell&> OnTap;

private:
    void OnUpdate() override;
    void Tap() { OnTap(*this); }
    void RefreshTimer();

    Button buttonOpponent{this, "buttonOpponent", &FightingOpponentCell::Tap};
    Node objContent{this, "objContent"};
    Image capital{this, "capital"};
    Label opponentName{this, "opponentName"};
    Node objProtect{this, "objProtect"};
    Label protectTimer{this, "protectTimer"};
    Node objGuild{this, "objGuild"};
    Image guildIcon{this, "guildIcon"};
    Label guildName{this, "guildName"};
    Image rootFlag{this, "rootFlag"};

    Ref<IndexModel> opponentInfo;
    int index = -1;
    bool runningTimer = false;
    std::int64_t prevSec = 0;
};

/// Four cells of the rival list.
class FightingOpponentRow final : public Controller {
public:
    static constexpr int CELLS_PER_ROW = 4;

    /// `opponents` holds up to four; the cells past its end stay empty.
    void ShowOpponents(int row, const std::vector<Ref<IndexModel>>& opponents,
                       const Callback<const FightingOpponentCell&>& onTap);
    /// The cell of that column.
    FightingOpponentCell& Cell(int column) { return cells[column]; }

private:
    List<FightingOpponentCell> cells{this, "cells"};
};

} // namespace velmor
