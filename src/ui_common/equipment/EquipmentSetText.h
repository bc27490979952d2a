#pragma once

#include "state/models/inventory/Equipment.h"

#include <string>

namespace velmor {
class Label;
} // namespace velmor

namespace velmor::UIHelper {

/// What a complete set gives, one effect a line, each with what a seal adds to it.
std::string SetEquipmentEffectInfo(int setId, int quality, int sealBonusPercent);

/// Lists the members of a piece's set and its effects, for a piece that the player does not own.
void SetEquipmentSet(const Label& label, const Label& effect, const ClothesInfo& info, int setQuality);

/// The same for an owned piece. `setEquips` holds it and whatever is worn with it, and is left with the pieces of
/// its set, the lowest quality first. That lowest quality is the set's.
void SetEquipmentSet(const Label& label, const Label& effect, const Equipment& equipment, EquipmentList& setEquips);

} // namespace velmor::UIHelper
