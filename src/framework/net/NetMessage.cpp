/*
 * Reads the envelope of a decoded message, with the disconnect flag and error text only when the
 * status is not 0.
 */
#include "framework/net/NetMessage.h"

namespace velmor {

NetMessage::NetMessage(const MsgDecode& de)
    : ResponseId(de.getLong(PROP_HEADER_ID)), MsgData(de), SyncData(de.getArrayBinary(PROP_HEADER_SYNC_DATA)),
      SyncPayloads(de.getObject(PROP_HEADER_SYNC_DATA).AsEncoded())
{
    const std::optional<int> command = de.getIntExact(PROP_HEADER_CMD);
    const std::optional<int> status = de.getIntExact(PROP_HEADER_STATUS);
    MsgCmd = command.value_or(-1);
    // An unreadable command spoils the status too, so the message cannot pass for a success.
    Status = command && status ? *status : STATUS_UNREADABLE_HEADER;
    if (Status != 0) {
        IsDisconnected = de.getBoolean(PROP_HEADER_IS_DISCONNECT);
        MsgError = de.getString(PROP_HEADER_IS_ERR_TEXT);
    }
}

} // namespace velmor
