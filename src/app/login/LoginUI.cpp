#include "app/login/LoginUI.h"

namespace velmor {

VELMOR_CONTROLLER(LoginUI);

} // namespace velmor
