/*
 * Shows level, experience and remaining VIP time from a pack and a clock value that the caller
 * supplies. Refresh sets everything and decides whether the countdown runs; while IsRunning holds,
 * the owner calls RefreshTimer.
 */
#include "features/shop/vip/VipHeader.h"

#include "base/Format.h"
#include "framework/ui/StringHelper.h"
#include "state/models/player/PackVipInfo.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"
#include "ui_common/vip/VipLevelText.h"

namespace velmor {
namespace {

constexpr int TopVipLevel = 15;

} // namespace

VELMOR_CONTROLLER(VipHeader);

void VipHeader::Refresh(const PackVipInfo& vip, std::int64_t now)
{
    // A level that the table lacks reads as unknown, with no progress.
    const bool known = vip.ExpInfo() != nullptr;
    // The top level shows a full bar and no figures. Below it, 150 of 600 experience fills the bar
    // to 0.25.
    const bool atTop = known && vip.Level() >= TopVipLevel;
    vipExp.SetActive(known && !atTop);
    if (known && !atTop)
        vipExp.SetText(Format("{0}/{1}", StringHelper::FormatNumberDecimal(vip.Exp()),
                              StringHelper::FormatNumberDecimal(vip.ExpUp())));
    // A level that spans nothing has no progress to show.
    vipBar.SetValue(atTop ? 1.0 : vip.ExpUp() > 0 ? static_cast<double>(vip.Exp()) / vip.ExpUp() : 0.0);

    // VIP needs at least one whole second left: expiry at 1000 is active at 999 and over at 1000.
    const bool active = vip.ExpiredAt() - now >= 1;
    objGroupActive.SetActive(active);
    objGroupDisable.SetActive(!active);
    vipImage.SetGrey(!active);
    // Cleared first, so an inactive header reports that it is not running; RefreshTimer sets it
    // again when time remains.
    runningTimer = false;
    if (active)
        RefreshTimer(vip, now);
    vipLevel.SetText(UIHelper::VipLevelText(vip, active));
}

void VipHeader::RefreshTimer(const PackVipInfo& vip, std::int64_t now)
{
    const std::int64_t seconds = vip.ExpiredAt() - now;
    // The old flag is kept to switch the groups only on the pass where the time runs out.
    const bool wasRunning = std::exchange(runningTimer, seconds > 0);
    if (runningTimer)
        vipTimer.SetText(UIHelper::RunningTimer2(seconds));
    else if (wasRunning) {
        objGroupActive.SetActive(false);
        objGroupDisable.SetActive(true);
    }
}

} // namespace velmor
