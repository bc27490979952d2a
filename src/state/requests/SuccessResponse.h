#pragma once

#include "base/Ref.h"
#include "framework/net/MsgReceiveResponse.h"

namespace velmor {

class FightingScript;
class GiftPack;

/// A response whose fields exist only on success: after a failure they are all zero, null or empty.
class SuccessResponse : public MsgReceiveResponse {
protected:
    virtual void DecodeFields(const MsgDecode& de) = 0;

private:
    void DecodeMsg(const MsgDecode& de) final;
};

/// On success there is always a pack, though it may be empty.
struct RewardResponse : SuccessResponse {
    Ref<GiftPack> Reward;

protected:
    void DecodeFields(const MsgDecode& de) override;
};

struct ScriptResponse : SuccessResponse {
    /// Null when the server has none, or there was no fight.
    Ref<FightingScript> Script;

protected:
    void DecodeFields(const MsgDecode& de) override;
};

} // namespace velmor
