#pragma once

#include "engine/Widgets.h"
#include "features/home/resources/CastleOutput.h"

namespace velmor {

/// "+1,200/h"
std::string PerHourText(std::int64_t perHour);

/// A castle's row in any of the resource tabs. A tap opens the building.
class CastleOutputCell final : public Controller {
public:
    void Show(const CastleOutput& shown);

private:
    void ShowStaff(int heroId) const;
    void ShowWorkers(std::int64_t working) const;
    void ShowBuilding();

    Image image{this, "buildingTile.picture"};
    Label castleName{this, "castleName"};
    Label level{this, "level"};
    Label amount{this, "amount"};
    Node objWorkers{this, "objWorkers"};
    Label workers{this, "workers"};
    Node objGroupHero{this, "objGroupHero"};
    Image assignedHero{this, "assignedHero"};
    Label bonusPercent{this, "bonusPercent"};
    Button button{this, "", &CastleOutputCell::ShowBuilding};

    CastleOutput output{};
};

} // namespace velmor
