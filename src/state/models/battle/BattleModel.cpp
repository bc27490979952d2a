/*
 * Defines the defaulted constructor; the class itself declares the army's fields.
 */
#include "state/models/battle/BattleModel.h"

namespace velmor {

BattleModel::BattleModel() = default;

} // namespace velmor
