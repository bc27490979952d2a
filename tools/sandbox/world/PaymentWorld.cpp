/*
 * Wraps a purchase as JSON text inside JSON text, so a reader has to parse the receipt, then its
 * payload, then the purchase within, to reach the product.
 */
#include "sandbox/world/PaymentWorld.h"

#include <nlohmann/json.hpp>

namespace velmor::sandbox {

std::string StoreReceipt(std::string_view productId, std::string_view orderId)
{
    using Json = nlohmann::ordered_json;
    const Json purchase{{"orderId", orderId}, {"productId", productId}, {"purchaseState", 0}};
    const Json payload{{"json", purchase.dump()}, {"signature", "sandbox"}};
    return Json{{"Store", "GooglePlay"}, {"TransactionID", orderId}, {"Payload", payload.dump()}}.dump();
}

} // namespace velmor::sandbox
