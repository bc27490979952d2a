#pragma once

#include "engine/resources/Sprite.h"
#include "ui_common/text/BuildingName.h"

#include <string>

namespace velmor::UIHelper {

Sprite GetBuildingImage(int type);

/// The `ResourceType` that a factory makes; 0 for any other building.
int FactoryResourceType(int buildingType);

/// What one level of research gives, as rich text; empty for an unknown kind of effect.
std::string ResearchEffect(int researchId);

} // namespace velmor::UIHelper
