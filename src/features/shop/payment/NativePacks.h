#pragma once

#include "base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// A pack of diamonds as the pack list describes it. The store sells it under `Id`.
struct NativePack {
    std::string Id;
    /// All the diamonds that it gives.
    std::int64_t Amount = 0;
    /// Its diamonds without the bonus.
    std::int64_t Cash = 0;
    /// The price, as the list writes it.
    std::string Name;

    std::int64_t Bonus() const { return Amount - Cash; }
};

/// The packs of the downloaded list (each member JSON text), largest first. A pack whose amount or cash is not a whole
/// number, whose cash is below 0 or whose amount is below its cash is left out, and the log says so: its bonus would
/// be a guess.
std::vector<NativePack> ReadNativePacks(const OrderedMap<std::string, std::string>& entries);

/// A pack's "name" (its price) from the list's JSON text of it; empty when it has none.
std::string NameOf(const std::string& pack);

/// The purchase log's figure: the price written as a number and "USD". Nothing when it is written otherwise.
std::optional<float> PriceInUsd(std::string_view name);

/// The pack that the purchase log is about: a pack id with "cash2" is logged as the one with "cash".
std::string LoggedPackId(std::string packId);

} // namespace velmor
