/*
 * Reads the chat replies field by field. The number in each read is the field's position in the
 * message, so it has to agree with the sender's layout.
 */
#include "state/requests/chat/ChatResponses.h"

#include "state/models/social/ChatRecord.h"
#include "state/requests/ReadRecord.h"

namespace velmor {

void FetchWChatHistoryResponse::DecodeFields(const MsgDecode& de)
{
    ChatRecords = ReadRecords<ChatRecord>(de, 0);
}

void WorldChatResponse::DecodeFields(const MsgDecode& de)
{
    LockTo = de.getLong(0);
    // The qualified name is needed because the member ChatRecord hides the class of that name
    // here.
    ChatRecord = ReadRecord<velmor::ChatRecord>(de, 1);
}

void GuildChatResponse::DecodeFields(const MsgDecode& de)
{
    ChatRecord = ReadRecord<velmor::ChatRecord>(de, 0);
}

void SystemNotifyResponse::DecodeFields(const MsgDecode& de)
{
    Message = de.getString(0);
    Color = de.getInt(1);
    Count = de.getInt(2);
}

void BroadcastJackpotResponse::DecodeFields(const MsgDecode& de)
{
    Cash = de.getInt(0);
}

} // namespace velmor
