/*
 * Reduces text to a supported set of characters, working on whole code points rather than UTF-8
 * bytes. Each character is kept, replaced by its base letter or dropped, in that order of
 * preference.
 */
#include "state/rules/social/CharacterFilter.h"

#include "base/Strings.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"

namespace velmor::UIHelper {

namespace {

char32_t BaseLetter(char32_t character)
{
    // Decomposition puts the base letter before its marks, so the first code point is the one
    // wanted: é gives e.
    const std::u32string parts = DecodeUtf8(Unicode::Decompose(EncodeUtf8({&character, 1})));
    return parts.empty() ? character : parts.front();
}

} // namespace

std::u32string SupportedCharacters()
{
    return DecodeUtf8(TextData::getClientText(Text::SupportedCharacters));
}

std::string FilterCharacters(std::string_view text, std::u32string_view supportedChars)
{
    const auto isSupported = [&](char32_t character) { return supportedChars.find(character) != supportedChars.npos; };
    std::u32string kept;
    // Composing first joins a letter and a separately typed mark, so that the pair is looked up as
    // one character.
    for (const char32_t character : DecodeUtf8(Unicode::Compose(text))) {
        if (isSupported(character))
            kept += character;
        else if (const char32_t base = BaseLetter(character); isSupported(base))
            kept += base;
    }
    return EncodeUtf8(kept);
}

std::string FilterCharacters(std::string_view text)
{
    return FilterCharacters(text, SupportedCharacters());
}

} // namespace velmor::UIHelper
