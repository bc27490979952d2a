#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Drops ASCII white space from both ends.
std::string_view Trim(std::string_view text);

/// Digits with an optional sign and surrounding white space. Anything else, or a number too large, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Limits on typed text count UTF-16 units, as the server does.
int Utf16Length(std::string_view text);

/// At most that many UTF-16 units from the start, never half a character.
std::string Utf16Prefix(std::string_view text, int units);

} // namespace velmor
