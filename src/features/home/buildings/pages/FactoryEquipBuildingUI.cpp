/*
 * Shows the icon and name of the resource that a factory makes, looked up from the type of the
 * host's building.
 */
#include "features/home/buildings/pages/FactoryEquipBuildingUI.h"

#include "base/Format.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "features/home/buildings/BuildingText.h"
#include "state/models/castles/BuildingModel.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(FactoryEquipBuildingUI);

void FactoryEquipBuildingUI::Refresh()
{
    // The result is used without a test for 0, so this page belongs only with factory types.
    const int resource = UIHelper::FactoryResourceType(Host().Building().Type());
    equipMaterial.SetSprite(UIHelper::GetResourceIcon(resource));
    equipName.SetText(Format("{0}:", ResourceTypeInfo::Get(resource).Name));
}

} // namespace velmor
