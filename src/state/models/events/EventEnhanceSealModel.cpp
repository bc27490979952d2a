/*
 * Defines the seal event model's default constructor; the fields are initialised in the header.
 */
#include "state/models/events/EventEnhanceSealModel.h"

namespace velmor {

EventEnhanceSealModel::EventEnhanceSealModel() = default;

} // namespace velmor
