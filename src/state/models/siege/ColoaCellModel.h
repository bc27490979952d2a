#pragma once

#include "framework/sync/InstanceModel.h"

namespace velmor {

enum class CoLoaSide { Defender = 1, Attacker };

class ColoaCellModel : public InstanceModel {
public:
    static constexpr int CellCount = 57;

    ColoaCellModel();

    Field<int> Id{this, 0};
    /// The name under the figure.
    Field<std::string> CurWarrior{this, 1};
    /// On a ready cell, the players waiting there.
    Field<int> NumOfWarriors{this, 4};
    /// The figure's user id as a number. Stale once the figure has left, as is its name.
    Field<int> OwnerId{this, 5};

    CoLoaSide Owner() const { return CoLoaSide{owner()}; }

    /// Players enter the map from the ready cells, the ends of its three lanes.
    static bool IsReadyCell(int cellId);
    bool HasFigure() const { return !IsReadyCell(Id()) && NumOfWarriors() > 0; }
    bool HasFigureOf(std::string_view userId) const;

private:
    Field<int> owner{this, 2};
};

} // namespace velmor
