#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// One coloured word of a talk: "<color=...>word</color>". Indices count whole characters.
struct ColorToken {
    int startIdx = 0;    // the "<" that opens the tag
    int wordStarIdx = 0; // the first character of the word
    int wordLen = 0;

    /// From the opening "<" to the end of "</color>".
    int FullLength() const { return wordStarIdx + wordLen - startIdx + ClosingTagLength; }

    static constexpr int ClosingTagLength = 8;
};

/// Types a talk out a character at a time, a coloured word inside its colour, so that what is shown never holds an
/// unclosed tag. A "<" or ">" outside a whole colour run is text.
class TalkTyping {
public:
    explicit TalkTyping(std::string_view message);

    /// The first whole colour run that starts at or after the character.
    std::optional<ColorToken> FindColorToken(int fromIdx) const;
    /// The run's text up to its word.
    std::string ColorPrefix(const ColorToken& token) const;
    std::string ColorTokenWordFull(const ColorToken& token) const;

    bool Done() const { return position >= Length(); }
    /// What to show after typing one more character.
    std::string Next();
    /// The whole talk, as the label shows it.
    std::string Whole() const;

    int Length() const { return static_cast<int>(characters.size()); }

private:
    std::string Slice(int from, int count) const;
    std::string Text(int from, int count) const;

    std::vector<std::string> characters;
    std::string typed;
    int position = 0;
    int wordTyped = 0;
    std::optional<ColorToken> currentToken;
};

} // namespace velmor
