/*
 * Defines the defaulted constructor; the class itself declares the warrior's fields.
 */
#include "state/models/arena/WarriorModel.h"

namespace velmor {

WarriorModel::WarriorModel() = default;

} // namespace velmor
