/*
 * Defines the default constructor; the room's fields are initialized in the class.
 */
#include "state/models/war/GuildWarRoomModel.h"

namespace velmor {

GuildWarRoomModel::GuildWarRoomModel() = default;

} // namespace velmor
