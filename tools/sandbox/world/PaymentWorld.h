#pragma once

#include <string>
#include <string_view>

namespace velmor::sandbox {

/// What a phone's store hands over for a purchase, in the form that the sandbox's payment server reads: the order and
/// the product, signed. The server credits each order once, so a new purchase needs an order of its own.
std::string StoreReceipt(std::string_view productId, std::string_view orderId);

} // namespace velmor::sandbox
