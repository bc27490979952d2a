/*
 * Filters a message's content once per sync and keeps the result for later reads.
 */
#include "state/models/social/ChatRecord.h"

#include "state/rules/social/CharacterFilter.h"

namespace velmor {

ChatRecord::ChatRecord() = default;

void ChatRecord::Sync(const MsgValue& value)
{
    SyncModel::Sync(value);
    filteredContent = UIHelper::FilterCharacters(ChatContent());
}

} // namespace velmor
