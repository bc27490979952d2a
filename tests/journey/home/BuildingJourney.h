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
        if (!ui.Shows("CastleUI")) {
            ui.Tap(Format("HomeUI/castle{0}", CastleInfo::Get(Capital).Type));
            WaitForState(GameState::Castle);
        }
        ui.Tap(Format("CastleBuildingsDetail/plot{0}", type));
        ui.WaitFor("BuildingUI/buildingLevel");
    }

    /// Taps a button, and waits until the dialog that it opens stands still.
    void TapToOpen(const std::string& button, const std::string& dialog)
    {
        ui.Tap(button);
        ui.WaitFor(dialog + "/textTitle");
    }

    /// Taps one of a dialog's controls, and waits until the dialog has gone.
    void TapToLeave(const std::string& dialog, const std::string& control = "buttonClose")
    {
        ui.Tap(dialog + "/" + control);
        ui.WaitUntilGone(dialog);
        ui.Step();
    }

    /// The first fields of the last such request.
    std::vector<int> LastSent(Command command, int fieldCount)
    {
        std::vector<int> fields;
        const std::vector<MsgDecode> requests = server.Received(command);
        for (int key = 0; !requests.empty() && key < fieldCount; ++key)
            fields.push_back(requests.back().getInt(key));
        return fields;
    }

    const CastleModel& Castle() { return *Client().GetCastle(Capital); }
};

} // namespace velmor
