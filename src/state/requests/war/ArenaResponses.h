#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

struct ArenaFetchDataResponse : SuccessResponse {
    /// -1 when the data names no session.
    int SessionId() const { return Data ? Data->getInt(0) : -1; }

    /// A change to the model that the session holds. It points into this message, and may be null.
    const MsgDecode* Data = nullptr;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct ArenaLoadCBScriptResponse : ScriptResponse {};

struct ArenaBuyItemResponse : RewardResponse {};

} // namespace velmor
