#pragma once

#include "engine/Widgets.h"

namespace velmor {

class PackVipInfo;

/// The player's VIP level, experience and remaining time, as both VIP windows show them at the top.
class VipHeader final : public Controller {
public:
    void Refresh(const PackVipInfo& vip, std::int64_t now);
    /// Once a second while VIP time remains. When it runs out, only the groups change until the next `Refresh`.
    void RefreshTimer(const PackVipInfo& vip, std::int64_t now);
    bool IsRunning() const { return runningTimer; }

private:
    Label vipLevel{this, "vipLevel"};
    Image vipImage{this, "vipImage"};
    Node objGroupActive{this, "objGroupActive"};
    Node objGroupDisable{this, "objGroupDisable"};
    Label vipTimer{this, "vipTimer"};
    Slider vipBar{this, "vipBar"};
    Label vipExp{this, "vipExp"};

    bool runningTimer = false;
};

} // namespace velmor
