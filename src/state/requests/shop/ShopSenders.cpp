/*
 * Builds the requests of the shops, the market and the jackpots and hands them to the dispatcher
 * that Requests() returns. An alias ties each request type to its Command, and the values are set
 * either in argument order with Fields or by slot number with FBEncode. Purchases in cash go
 * through SendCashRequest, which also receives the cost, a title and the check flag; the rest use
 * SendRequestWithLoading. The caller's callback is passed on as it is, except in NET_Jackpot,
 * which wraps it.
 */
#include "state/requests/shop/ShopSenders.h"

#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/shop/ShopResponses.h"

namespace velmor {

namespace {

using BuyVipItemRequest = RequestOf<Command::BuyVipItem>;
using BuyCommomShopRequest = RequestOf<Command::BuyShopItem>;
using BuySaleOffRequest = RequestOf<Command::BuySaleOff>;
using BuySaleOffBundleRequest = RequestOf<Command::BuySaleOffBundle>;
using BuySaleOffEquipSetRequest = RequestOf<Command::BuySaleOffEquipSet>;
using GetSaleOffChestRequest = RequestOf<Command::SaleOffChest>;
using FetchFromMarketRequest = RequestOf<Command::FetchMarket>;
using AddToMarketRequest = RequestOf<Command::AddToMarket>;
using BuyFromMarketRequest = RequestOf<Command::BuyFromMarket>;
using FetchJackpotRequest = RequestOf<Command::FetchJackpot>;
using BuyJackpotRequest = RequestOf<Command::BuyJackpot>;
using RefreshJackpotRequest = RequestOf<Command::RefreshJackpot>;
using SpinMiniJackpotRequest = RequestOf<Command::SpinMiniJackpot>;

} // namespace

void ShopSenders::NET_BuyShopVipItem(int shopId, int cash, Callback<bool> onResponse, bool needCheck)
{
    // cash is given twice: once as a field of the request and once as the cost for the dispatcher.
    // The two must stay equal.
    Requests().SendCashRequest(BuyVipItemRequest(Fields(shopId, cash)), {cash, Text::BuyVipItemTitle, needCheck},
                               onResponse);
}

void ShopSenders::NET_BuyShopItem(int shopId, int count, int cash, Callback<const BuyCommomShopResponse&> onResponse,
                                  bool needCheck)
{
    // The slots are shopId 0, count 1 and cash 2, though cash is added before count. The cost is
    // cash as given, not multiplied by count: with count 3 and cash 60 the dispatcher is told 60,
    // not 180.
    Requests().SendCashRequest(BuyCommomShopRequest(FBEncode().addInt(0, shopId).addInt(2, cash).addInt(1, count)),
                               {cash, Text::PurchaseTitle, needCheck}, onResponse);
}

void ShopSenders::NET_BuySaleOff(int saleId, int cash, Callback<const BuySaleOffResponse&> onResponse, bool needCheck)
{
    // Slot 1 is left unset and cash goes to slot 2, the same slot as in NET_BuyShopItem. Closing
    // the gap would change the request.
    Requests().SendCashRequest(BuySaleOffRequest(FBEncode().addInt(0, saleId).addInt(2, cash)),
                               {cash, Text::SaleOffTitle, needCheck}, onResponse);
}

void ShopSenders::NET_BuyBundleSaleOff(int shopId, int cash, Callback<const BuySaleOffBundleResponse&> onResponse,
                                       bool cashCheck)
{
    Requests().SendCashRequest(BuySaleOffBundleRequest(FBEncode().addInt(0, shopId).addInt(2, cash)),
                               {cash, Text::SaleOffTitle, cashCheck}, onResponse);
}

void ShopSenders::NET_BuyEquipmentSetSaleOff(int shopId, int setNumber, int cash,
                                             Callback<const BuySaleOffEquipSetResponse&> onResponse, bool cashCheck)
{
    // Fields can tell these three ints apart only by their order, so swapping two of them compiles
    // but sends a different request.
    Requests().SendCashRequest(BuySaleOffEquipSetRequest(Fields(shopId, setNumber, cash)),
                               {cash, Text::SaleOffTitle, cashCheck}, onResponse);
}

void ShopSenders::NET_GetSaleOffChest(Callback<const GetSaleOffChestResponse&> onResponse)
{
    Requests().SendRequestWithLoading(GetSaleOffChestRequest(Fields()), onResponse);
}

void ShopSenders::NET_FetchMarket(int equipKind, int equipType, int pageNum, int pageSize,
                                  Callback<const FetchFromMarketResponse&> onResponse)
{
    // Slot 0 is left unset, and slots 3 and 6 are true in every fetch, whatever the caller asks
    // for.
    auto fields = FBEncode().addInt(1, equipKind).addInt(2, equipType).addBoolean(3, true);
    fields.addInt(4, pageNum).addInt(5, pageSize).addBoolean(6, true);
    // The encoder is a named variable, so it has to be moved into the request; do not use it after
    // this line.
    Requests().SendRequestWithLoading(FetchFromMarketRequest(std::move(fields)), onResponse);
}

void ShopSenders::NET_AddToMarket(int equipId, int cash, Callback<bool> onResponse)
{
    // cash is only a field of the request here. No cost goes to the dispatcher, so there is no
    // needCheck either.
    Requests().SendRequestWithLoading(AddToMarketRequest(Fields(equipId, cash)), onResponse);
}

void ShopSenders::NET_BuyFromMarket(int recordId, const std::string& ownerId, int cash, int64_t createAt,
                                    Callback<bool> onResponse, bool needCheck)
{
    Requests().SendCashRequest(BuyFromMarketRequest(Fields(recordId, ownerId, cash, createAt)),
                               {cash, Text::MarketPurchaseTitle, needCheck}, onResponse);
}

void ShopSenders::NET_FetchJackpot(Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(FetchJackpotRequest(Fields()), onResponse);
}

void ShopSenders::NET_Jackpot(int type, int cash, Callback<const BuyJackpotResponse*> onResponse, bool needCheck)
{
    // The balance is tested here, ahead of SendCashRequest, because the caller must hear of a draw
    // it cannot pay. In that case null arrives before NET_Jackpot returns, and nothing is sent.
    // With needCheck false this test is skipped.
    if (needCheck && !Cash().CheckBalance(cash)) {
        onResponse(nullptr);
        return;
    }
    // The wrapper turns the reply reference into the pointer that the callback expects. Nothing
    // here extends the life of the reply beyond that call.
    Requests().SendCashRequest(
        BuyJackpotRequest(Fields(type, cash)), {cash, Text::JackpotSpinTitle, needCheck},
        Reply::Of<BuyJackpotResponse>([onResponse](const BuyJackpotResponse& reply) { onResponse(&reply); }));
}

void ShopSenders::NET_RefreshJackpot(int cash, Callback<bool> onResponse, bool needCheck)
{
    Requests().SendCashRequest(RefreshJackpotRequest(Fields(cash)), {cash, Text::JackpotRefreshTitle, needCheck},
                               onResponse);
}

void ShopSenders::NET_MiniJackpot(int numTickets, Callback<const SpinMiniJackpotResponse&> onResponse)
{
    // Paid in tickets, so it takes the plain route without a cash cost.
    Requests().SendRequestWithLoading(SpinMiniJackpotRequest(Fields(numTickets)), onResponse);
}

} // namespace velmor
