#include "ui_common/text/BuildingName.h"

#include "data/ids/BuildingType.h"
#include "data/text/TextData.h"

namespace velmor::UIHelper {

std::string BuildingName(int type)
{
    if (type < BuildingType::Headquarters || type > BuildingType::ShipFactory)
        return {};
    // The names follow one another in the order of the types.
    return TextData::getClientText(static_cast<int>(Text::BuildingHeadquarters) + type - BuildingType::Headquarters);
}

} // namespace velmor::UIHelper
