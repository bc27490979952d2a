/*
 * Defines the default constructor; the fields are set up in the class.
 */
#include "state/models/shop/BundleSaleOffModel.h"

namespace velmor {

BundleSaleOffModel::BundleSaleOffModel() = default;

} // namespace velmor
