/*
 * Opens a building of the capital by way of the castle screen and hands out the castle's model, so
 * that tests can compare both.
 */
#pragma once

#include "base/Format.h"
#include "data/tables/world/CastleInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "support/ui/Journey.h"

namespace velmor {

/// A player in the buildings of the capital.
class BuildingJourney : public Journey {
protected:
    static constexpr int Capital = 1;

    void Visit(BuildingType type)
    {
        // Once the castle is open, another Visit goes straight to the next plot.
        if (!ui.Shows("CastleUI")) {
            ui.Tap(Format("HomeUI/castle{0}", CastleInfo::Get(Capital).Type));
            WaitForState(GameState::Castle);
        }
        ui.Tap(Format("CastleBuildingsDetail/plot{0}", type));
        ui.WaitFor("BuildingUI/buildingLevel");
    }

    const CastleModel& Castle() { return *Client().GetCastle(Capital); }
};

} // namespace velmor
