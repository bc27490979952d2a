/*
 * Defines the default constructor; the session's fields are initialized in the class.
 */
#include "state/models/siege/CoLoaSessionModel.h"

namespace velmor {

CoLoaSessionModel::CoLoaSessionModel() = default;

} // namespace velmor
