/*
 * Decodes the market and jackpot replies slot by slot, so the slot numbers must match what the
 * server writes. SpinMiniJackpotResponse inherits the jackpot decoder unchanged.
 */
#include "state/requests/shop/ShopResponses.h"

#include "state/models/rewards/GiftPack.h"
#include "state/models/shop/TradeRecord.h"
#include "state/requests/ReadRecord.h"

namespace velmor {

void FetchFromMarketResponse::DecodeFields(const MsgDecode& de)
{
    Records = ReadRecords<TradeRecord>(de, 0);
    Summary = de.getArrayInt(1);
    BoardSize = de.getInt(2);
    Summary2 = de.getArrayInt(3);
}

void BuyJackpotResponse::DecodeFields(const MsgDecode& de)
{
    Index = de.getInt(0);
    Reward = ReadRecord<GiftPack>(de, 1);
}

} // namespace velmor
