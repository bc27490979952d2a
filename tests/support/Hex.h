/*
 * Converts readable hex text into bytes, so tests can spell out binary messages.
 */
#pragma once

#include "framework/net/codec/TovBinaryWriter.h"

#include <string>

namespace velmor {

/// "01 FF" gives the two bytes.
inline Bytes Hex(const std::string& text)
{
    Bytes bytes;
    // Spaces between pairs are optional: "01FF" also gives two bytes.
    for (size_t at = 0; (at = text.find_first_not_of(' ', at)) != std::string::npos; at += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)));
    return bytes;
}

} // namespace velmor
