/*
 * Defines the default constructor, leaving field setup to the class declaration.
 */
#include "state/models/shop/EquipmentSetSaleOffModel.h"

namespace velmor {

EquipmentSetSaleOffModel::EquipmentSetSaleOffModel() = default;

} // namespace velmor
