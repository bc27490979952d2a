/*
 * Splits a talk into whole characters, finds the colour runs among them and hands out a text that
 * grows with each call. `Next` keeps finished text in `typed`, while `position`, `wordTyped` and
 * `currentToken` say where typing stands. `Whole` rebuilds the full text from the characters and
 * does not depend on that progress. Text outside a run is escaped, and a run is copied with its
 * tags intact.
 */
#include "ui_common/tutorial/TalkTyping.h"

#include "engine/widgets/RichText.h"

namespace velmor {

namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

// The length of a UTF-8 sequence by its first byte. A stray continuation byte or a byte from 0xF8
// on counts as 1, so that it stands alone.
int SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

char32_t Decode(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead;
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. Bytes CC 81 give 0x0C, then 0x0C * 64 + 1 = 0x301, a combining accent.
    char32_t value = lead & (0x7F >> character.size());
    for (std::size_t i = 1; i < character.size(); ++i)
        value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    return value;
}

/// Vietnamese typed in decomposed form puts its tone marks after the letter: they go with it.
bool IsCombining(char32_t code)
{
    return (code >= 0x300 && code <= 0x36F) || (code >= 0x1AB0 && code <= 0x1AFF) || (code >= 0x1DC0 && code <= 0x1DFF);
}

std::vector<std::string> SplitCharacters(std::string_view text)
{
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        bool whole = at + length <= text.size();
        for (std::size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
        // A sequence that is cut off or broken goes in as a single byte, so the loop moves on and
        // never reads past the end.
        if (!whole)
            length = 1;
        const std::string_view character = text.substr(at, length);
        // A mark joins the entry before it, so that letter and accent are typed in one step. At
        // the very start there is nothing to join, and it gets its own entry.
        if (!characters.empty() && length > 1 && IsCombining(Decode(character)))
            characters.back() += character;
        else
            characters.emplace_back(character);
        at += length;
    }
    return characters;
}

} // namespace

TalkTyping::TalkTyping(std::string_view message) : characters(SplitCharacters(message)), currentToken(FindColorToken(0))
{
}

// In "Hi <color=red>Bob</color>" the run starts at 3, the word at 14, and `wordLen` is 3; the full
// length is 14 + 3 - 3 + 8 = 22. A tag with no ">" before the next "<", or a word followed by any
// other tag, is passed over, and the search goes on from the next character.
std::optional<ColorToken> TalkTyping::FindColorToken(int fromIdx) const
{
    const auto matches = [this](int at, std::string_view expected) {
        if (at + static_cast<int>(expected.size()) > Length())
            return false;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (characters[at + i] != std::string_view(&expected[i], 1))
                return false;
        return true;
    };
    for (int start = std::max(fromIdx, 0); start < Length(); ++start) {
        if (!matches(start, OpeningTag))
            continue;
        int close = start + static_cast<int>(OpeningTag.size());
        while (close < Length() && characters[close] != ">" && characters[close] != "<")
            ++close;
        if (close >= Length() || characters[close] != ">")
            continue;
        int end = close + 1;
        while (end < Length() && characters[end] != "<")
            ++end;
        if (matches(end, ClosingTag))
            return ColorToken{.startIdx = start, .wordStarIdx = close + 1, .wordLen = end - close - 1};
    }
    return std::nullopt;
}

std::string TalkTyping::ColorPrefix(const ColorToken& token) const
{
    return Slice(token.startIdx, token.wordStarIdx - token.startIdx);
}

std::string TalkTyping::ColorTokenWordFull(const ColorToken& token) const
{
    return Slice(token.startIdx, token.FullLength());
}

std::string TalkTyping::Next()
{
    if (Done())
        return typed;
    if (!currentToken || position < currentToken->startIdx) {
        typed += RichText::Escape(characters[position++]);
        return typed;
    }
    const ColorToken token = *currentToken;
    // Inside a word `typed` and `position` stay put, and each call builds the prefix, the part of
    // the word and a closing tag afresh. For "Bob" two calls return B and Bo this way, and the
    // third falls through to add the whole run.
    if (++wordTyped < token.wordLen)
        return typed + ColorPrefix(token) + Slice(token.wordStarIdx, wordTyped) + std::string(ClosingTag);
    // The whole word shows: the run joins what is typed.
    typed += ColorTokenWordFull(token);
    position += token.FullLength();
    wordTyped = 0;
    currentToken = FindColorToken(position);
    // A run with an empty word adds nothing to see, so the next character is typed in the same
    // call, unless the talk ends here.
    return token.wordLen > 0 || Done() ? typed : Next();
}

std::string TalkTyping::Whole() const
{
    return Text(0, Length());
}

std::string TalkTyping::Slice(int from, int count) const
{
    std::string text;
    for (int i = from; i < from + count && i < Length(); ++i)
        text += characters[i];
    return text;
}

// Keeps to the rules of `Next`, so that the last typed text and the whole talk are the same. A run
// that starts before `end` is copied in full.
std::string TalkTyping::Text(int from, int count) const
{
    std::string text;
    const int end = std::min(from + count, Length());
    for (int at = from; at < end;) {
        const std::optional<ColorToken> token = FindColorToken(at);
        const int plainEnd = token ? std::min(token->startIdx, end) : end;
        for (; at < plainEnd; ++at)
            text += RichText::Escape(characters[at]);
        if (token && at == token->startIdx) {
            text += ColorTokenWordFull(*token);
            at += token->FullLength();
        }
    }
    return text;
}

} // namespace velmor
