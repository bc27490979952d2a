/*
 * Builds the coloured VIP level text; the level number is used only when `ExpInfo()` yields
 * something, and the unknown mark stands in for it otherwise.
 */
#include "ui_common/vip/VipLevelText.h"

#include "base/Format.h"
#include "state/models/player/PackVipInfo.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::UIHelper {

std::string VipLevelText(const PackVipInfo& vip, bool active)
{
    const std::string level = vip.ExpInfo() ? std::to_string(vip.Level()) : std::string(UnknownMark);
    return Colored(Format(TextFormat::Vip, level), active ? TextColor::VipActive : TextColor::VipExpired);
}

} // namespace velmor::UIHelper
