/*
 * Defines the default constructor; the synced fields are initialised in the header.
 */
#include "state/models/events/EventPaymentMilestonesModel.h"

namespace velmor {

EventPaymentMilestonesModel::EventPaymentMilestonesModel() = default;

} // namespace velmor
