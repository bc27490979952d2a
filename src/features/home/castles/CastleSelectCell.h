#pragma once

#include "engine/Widgets.h"
#include "features/home/castles/CastleUnit.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/DeferredPart.h"

namespace velmor {

/// A row of the castle list. While the castle is building, a countdown stands in place of its level.
class CastleSelectCell final : public Controller {
public:
    void ShowCastle(const CastleUnit& unit, bool select, Callback<> onTap);

private:
    void OnUpdate() override;
    void RefreshTimer();
    void Tap();

    Button button{this, "", &CastleSelectCell::Tap};
    Label castleName{this, "castleName"};
    Node objHome{this, "objHome"};
    Node groupFighting{this, "groupFighting"};
    Node groupInfo{this, "groupInfo"};
    Label castleLevel{this, "castleLevel"};
    Image bonusResource{this, "bonusResource"};
    DeferredPart<Node> groupTimer{this, "timerPart"};

    Callback<> onTapped;
    bool occupied = false;
    std::int64_t finishedUpgradeAt = 0;
    bool isRunningTimer = false;
    ChangeWatch second;
};

} // namespace velmor
