/*
 * Declares the calls for buying in shops and sale-offs, trading on the market and drawing in the
 * jackpots. Results come back through the callback, as a bool or as a decoded reply. Calls that
 * pay cash end with a check flag that defaults to true; NET_AddToMarket takes cash but has no such
 * flag, since it pays nothing when it is sent.
 */
#pragma once

#include "state/requests/SenderFamily.h"

#include <cstdint>
#include <string>

namespace velmor {

struct BuyCommomShopResponse;
struct BuyJackpotResponse;
struct BuySaleOffBundleResponse;
struct BuySaleOffEquipSetResponse;
struct BuySaleOffResponse;
struct FetchFromMarketResponse;
struct GetSaleOffChestResponse;
struct SpinMiniJackpotResponse;

/// Shops, sale-offs, the market and the jackpots.
class ShopSenders : public SenderFamily {
public:
    void NET_BuyShopVipItem(int shopId, int cash, Callback<bool> onResponse, bool needCheck = true);
    void NET_BuyShopItem(int shopId, int count, int cash, Callback<const BuyCommomShopResponse&> onResponse,
                         bool needCheck = true);

    void NET_BuySaleOff(int saleId, int cash, Callback<const BuySaleOffResponse&> onResponse, bool needCheck = true);
    // cashCheck plays the same part as needCheck in the other purchases.
    void NET_BuyBundleSaleOff(int shopId, int cash, Callback<const BuySaleOffBundleResponse&> onResponse,
                              bool cashCheck = true);
    void NET_BuyEquipmentSetSaleOff(int shopId, int setNumber, int cash,
                                    Callback<const BuySaleOffEquipSetResponse&> onResponse, bool cashCheck = true);
    void NET_GetSaleOffChest(Callback<const GetSaleOffChestResponse&> onResponse);

    void NET_FetchMarket(int equipKind, int equipType, int pageNum, int pageSize,
                         Callback<const FetchFromMarketResponse&> onResponse);
    void NET_AddToMarket(int equipId, int cash, Callback<bool> onResponse);
    // The listing is named by its record, its owner and its creation time together. createAt is 64
    // bits wide, so do not narrow it on the way here.
    void NET_BuyFromMarket(int recordId, const std::string& ownerId, int cash, int64_t createAt,
                           Callback<bool> onResponse, bool needCheck = true);

    void NET_FetchJackpot(Callback<bool> onResponse);
    /// A draw that the player cannot pay calls back with null.
    void NET_Jackpot(int type, int cash, Callback<const BuyJackpotResponse*> onResponse, bool needCheck = true);
    void NET_RefreshJackpot(int cash, Callback<bool> onResponse, bool needCheck = true);
    // The reply has the same fields as that of NET_Jackpot, but it comes by reference and so is
    // never null.
    void NET_MiniJackpot(int numTickets, Callback<const SpinMiniJackpotResponse&> onResponse);
};

} // namespace velmor
