#pragma once

#include "base/Format.h"
#include "data/text/Text.h" // generated from assets/texts/client

#include <string>
#include <string_view>

/// The texts that are not part of a layout, in the selected language. Given arguments, a text is a `Format`.
namespace velmor::TextData {

/// A missing text reads "CommomText_" and its number. Plain numbers are for those that come from tables or the server.
std::string getClientText(int id);
std::string getClientText(Text id);

template <class Id, class First, class... Rest>
std::string getClientText(Id id, const First& first, const Rest&... rest)
{
    return Format(getClientText(id), first, rest...);
}

/// A missing text reads "GuideText_" and its number.
std::string getGuideText(int id);

/// A missing text reads as its key. Follows a change of language without a reload.
std::string getExtraText(std::string_view id);

template <class First, class... Rest>
std::string getExtraText(std::string_view id, const First& first, const Rest&... rest)
{
    return Format(getExtraText(id), first, rest...);
}

/// Replaces the extra texts. Throws on malformed JSON and on a repeated key.
void ReadExtraTexts(std::string_view json);

} // namespace velmor::TextData
