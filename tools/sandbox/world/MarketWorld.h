#pragma once

#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// No player may have more on the market at a time.
constexpr int MaxOwnListings = 5;

/// Invented sellers over several kinds, more than a page of them, and one listing of the role's own.
void SetUpMarket(Role& role);

/// How a listing is written, in a market page or among the role's own.
FBEncode ListingFields(FBEncode fields, int id, const Listing& listing);
/// The same with the piece's attributes as given, which the other works out from the tables.
FBEncode ListingFields(FBEncode fields, int id, const Listing& listing, const std::vector<int>& attributes);
int OwnListingCount(const Role& role);

} // namespace velmor::sandbox
