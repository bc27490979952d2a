/*
 * Defines the default constructor; the tile's fields are initialized in the class.
 */
#include "state/models/war/GuildWarMapTileModel.h"

namespace velmor {

GuildWarMapTileModel::GuildWarMapTileModel() = default;

} // namespace velmor
