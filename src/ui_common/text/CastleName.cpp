/*
 * Looks up a castle's name with Find, whose null result for a missing row is handled here.
 */
#include "ui_common/text/CastleName.h"

#include "data/tables/world/CastleInfo.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::UIHelper {

std::string CastleName(int castleId)
{
    const CastleInfo* info = CastleInfo::Find(castleId);
    return info ? info->Name : std::string(UnknownMark);
}

} // namespace velmor::UIHelper
