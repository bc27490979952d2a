#pragma once

#include "framework/net/codec/FBEncode.h"

#include <cstdint>
#include <optional>

namespace velmor::sandbox {

struct Role;

/// The weekend, new-year, spring, gift-box and enchanting events: 11 and 16 to 18 claimable; of the gift boxes 27 and
/// 31 with gifts to open, 28 opened in full, 29 over, 34 with the merchant's gifts; 33 selling its stone.
void SetUpGiftBoxEvents(Role& role, int64_t now);
/// Key 36 of the activity element: the merchant's gifts.
void AddGiftBoxEvents(FBEncode& activity, const Role& role);
/// What a claim of one of these events gives: an event-reward id, or 0 for nothing now; empty for another event.
std::optional<int> ClaimGiftBoxEvent(Role& role, int eventId, int64_t now);

} // namespace velmor::sandbox
