/*
 * Defines the replies and pushes of the chat server as plain data, filled by each type's
 * DecodeFields and then handed to the chat service.
 */
#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

class ChatRecord;

struct FetchWChatHistoryResponse : SuccessResponse {
    std::vector<Ref<ChatRecord>> ChatRecords;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct WorldChatResponse : SuccessResponse {
    int64_t LockTo = 0;
    // The member shares its name with the class, so the type is written with its namespace.
    Ref<velmor::ChatRecord> ChatRecord;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct GuildChatResponse : SuccessResponse {
    Ref<velmor::ChatRecord> ChatRecord;

private:
    void DecodeFields(const MsgDecode& de) override;
};

// Carries the same fields as a world message and inherits their decoding, but is a type of its own
// so that handlers can tell the two apart.
struct PrivateChatResponse : WorldChatResponse {};

struct SystemNotifyResponse : SuccessResponse {
    std::string Message;
    int Color = 0;
    int Count = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct BroadcastJackpotResponse : SuccessResponse {
    int Cash = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

} // namespace velmor
