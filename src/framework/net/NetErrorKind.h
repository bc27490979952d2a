#pragma once

namespace velmor {

/// Shown to the player as a number.
enum NetErrorKind : int {
    NET_NONE = 0,
    NET_ERROR_CONNECT = 1,
    NET_ERROR_RECEIVE = 2,
    NET_ERROR_SEND = 3,
    /// A time-out, or ended by the game with a reason.
    NET_ERROR_CLIENT = 4,
};

} // namespace velmor
