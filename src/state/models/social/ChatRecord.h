#pragma once

#include "framework/sync/SyncModel.h"

namespace velmor {

class ChatRecord : public SyncModel {
public:
    ChatRecord();

    /// Also the message's version.
    Field<int64_t> CreateAt{this, 0};
    Field<std::string> UserId{this, 1};
    Field<std::string> UserName{this, 2};
    Field<int> VipLevel{this, 3};
    Field<std::string> ChatContent{this, 4};

    /// The content without the characters that the fonts cannot draw. It is not escaped.
    const std::string& FillteredContent() const { return filteredContent; }
    bool IsSystemMessage() const { return UserId() == "0"; }

    void Sync(const MsgValue& value) override;

private:
    std::string filteredContent;
};

} // namespace velmor
