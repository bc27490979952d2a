#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

class TradeRecord;

struct BuyCommomShopResponse : RewardResponse {};
struct BuySaleOffResponse : RewardResponse {};
struct BuySaleOffBundleResponse : RewardResponse {};
struct BuySaleOffEquipSetResponse : RewardResponse {};
struct GetSaleOffChestResponse : RewardResponse {};

struct FetchFromMarketResponse : SuccessResponse {
    std::vector<Ref<TradeRecord>> Records;
    /// Listings of all kinds, then of each kind.
    std::vector<int> Summary;
    /// Listings that match the filter, on all pages.
    int BoardSize = 0;
    /// Listings of each type.
    std::vector<int> Summary2;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct BuyJackpotResponse : SuccessResponse {
    /// Where the wheel stops.
    int Index = 0;
    Ref<GiftPack> Reward;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct SpinMiniJackpotResponse : BuyJackpotResponse {};

} // namespace velmor
