/*
 * Defines the default constructors of the shared base and its two variants.
 */
#include "state/models/shop/TimedSaleOffModel.h"

namespace velmor {

TimedSaleOffModel::TimedSaleOffModel() = default;
HourlySaleOffModel::HourlySaleOffModel() = default;
DailySaleOffModel::DailySaleOffModel() = default;

} // namespace velmor
