#pragma once

#include "framework/net/codec/TovBinaryWriter.h"

#include <string_view>

/// On the wire each UTF-16 unit is encoded alone, and U+0000 takes two bytes.
/// Inside the client strings are plain UTF-8; what one form cannot express becomes U+FFFD in the other.
namespace velmor {

Bytes ToModifiedUtf8(std::string_view text);
/// True when the text's wire form is the text itself: ASCII without U+0000.
bool IsWireAscii(std::string_view text);

/// The text is never longer than its wire form, so `out` needs `wire.size()` bytes.
/// Throws std::invalid_argument for malformed input.
std::string_view FromModifiedUtf8(std::span<const uint8_t> wire, char* out);

} // namespace velmor
