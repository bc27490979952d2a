#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class ScoutReport;

/// A scout report's row in the report list.
class ScoutReportCell final : public Controller {
public:
    void Show(int row, const ScoutReport& report);

    int Index = -1;
    Button buttonOpen{this, "buttonOpen"};

private:
    Label textDetail{this, "textDetail"};
    Label timer{this, "timer"};
};

/// One scout report: who was scouted, and for the player's own scout what was found. The layout of a scout by
/// another player has no level and no result.
class ScoutEnemyReportUI final : public DialogController {
public:
    void Show(Ref<ScoutReport> report);

private:
    Optional<Label> scoutLevel{this, "scoutLevel"};
    Optional<Label> result{this, "result"};
    Label scoutDate{this, "scoutDate"};
    Label opponentName{this, "opponentName"};
    Label gloryLevel{this, "gloryLevel"};
    Label kingdom{this, "kingdom"};
    Label leaderName{this, "leaderName"};
    Image leaderImage{this, "leaderImage"};
    const std::string levelFormat = scoutLevel ? scoutLevel->GetText() : std::string();
};

} // namespace velmor
