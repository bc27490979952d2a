/*
 * Turns unused land into text: a positive number is coloured as Short, zero or less is plain "0".
 */
#include "features/home/castles/CastleText.h"

#include "base/Format.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::UIHelper {

std::string WasteLandText(std::int64_t land)
{
    return land > 0 ? Colored(StringHelper::FormatNumber(land), TextColor::Short) : "0";
}

} // namespace velmor::UIHelper
