/*
 * Defines the default constructor; both maps are set up in the class.
 */
#include "state/models/shop/TradeModel.h"

namespace velmor {

TradeModel::TradeModel() = default;

} // namespace velmor
