/*
 * Defines the default constructor; the class declaration sets up the fields.
 */
#include "state/models/shop/MiniJackpotModel.h"

namespace velmor {

MiniJackpotModel::MiniJackpotModel() = default;

} // namespace velmor
