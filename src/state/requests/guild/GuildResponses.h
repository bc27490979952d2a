#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

class GuildModel;

struct FetchListGuildResponse : SuccessResponse {
    std::vector<Ref<GuildModel>> ListGuild;
    /// The number of guilds on all pages.
    int BoardSize = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct FetchMyGuildResponse : SuccessResponse {
    /// A change to the model that the session holds. It points into this message, and may be null.
    const MsgDecode* GuildData = nullptr;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct CreateGuildResponse : FetchMyGuildResponse {};
struct ShoppingResponse : RewardResponse {};

} // namespace velmor
