/*
 * Defines only the constructor; the field slots are set in the class.
 */
#include "state/models/fight/RoundScript.h"

namespace velmor {

RoundScript::RoundScript() = default;

} // namespace velmor
