/*
 * Defines the default constructor, with field setup left to the class.
 */
#include "state/models/shop/TradeRecord.h"

namespace velmor {

TradeRecord::TradeRecord() = default;

} // namespace velmor
