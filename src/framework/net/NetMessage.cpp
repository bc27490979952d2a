#include "framework/net/NetMessage.h"

namespace velmor {

NetMessage::NetMessage(const MsgDecode& de)
    : ResponseId(de.getLong(PROP_HEADER_ID)), MsgCmd(de.getInt(PROP_HEADER_CMD)), Status(de.getInt(PROP_HEADER_STATUS)),
      MsgData(de), SyncData(de.getArrayBinary(PROP_HEADER_SYNC_DATA))
{
    if (Status != 0) {
        IsDisconnected = de.getBoolean(PROP_HEADER_IS_DISCONNECT);
        MsgError = de.getString(PROP_HEADER_IS_ERR_TEXT);
    }
}

} // namespace velmor
