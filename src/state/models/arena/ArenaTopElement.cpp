/*
 * Defines the defaulted constructor; the class itself declares the row's fields.
 */
#include "state/models/arena/ArenaTopElement.h"

namespace velmor {

ArenaTopElement::ArenaTopElement() = default;

} // namespace velmor
