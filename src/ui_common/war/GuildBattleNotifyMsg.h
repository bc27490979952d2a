#pragma once

#include "base/Callback.h"
#include "engine/Widgets.h"

#include <string>

namespace velmor {

class BattleNotifyMsgDataSource;

/// The banner of a war screen: fades each queued notice in, holds it, fades it out, and only then takes the next. A
/// notice with others behind it is held shorter, so that a burst drains faster.
class GuildBattleNotifyMsg final : public Controller {
public:
    /// `source` belongs to the screen that holds the banner; the banner asks nothing once `owner` is gone.
    void SetDataSource(BattleNotifyMsgDataSource& source, const Owner& owner);

    /// The notice on show, empty when none.
    const std::string& CurrentNotifyMsg() const { return currentNotifyMsg; }

private:
    void OnUpdate() override;
    void TakeNext();
    Routine PlayActive(bool active);

    Node groupBroadcast{this, "groupBroadcast"};
    Label messageNofity{this, "messageNofity"};

    std::string currentNotifyMsg;
    float currentProgress = 0;
    BattleNotifyMsgDataSource* dataSource = nullptr;
    Lifetime sourceLife;
    bool playingActive = false;
    double hideTime = 0;
};

} // namespace velmor
