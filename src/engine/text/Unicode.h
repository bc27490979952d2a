#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8; a malformed sequence reads as U+FFFD.
namespace velmor::Unicode {

std::string Compose(std::string_view text);   // Normalization Form C
std::string Decompose(std::string_view text); // Normalization Form D

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Maps one character to one, so positions in a folded text are positions in the original.
char32_t FoldCase(char32_t character);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Dictionary order in the device's language: below, at or above zero.
int Compare(std::string_view a, std::string_view b);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

} // namespace velmor::Unicode
