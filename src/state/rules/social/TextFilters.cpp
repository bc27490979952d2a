/*
 * Screens typed text and names against word lists. Searches run on decoded code points, so match
 * positions count characters and not bytes.
 */
#include "state/rules/social/TextFilters.h"

#include "base/Strings.h"
#include "state/rules/social/CharacterFilter.h"

namespace velmor {

void TextFilters::Load(std::string_view badWordList, const std::vector<std::string>& refusedRoleNames)
{
    // Line ends are unified first, or words from a list with "\r\n" would keep a trailing "\r" and
    // fail to match.
    badWords = WordMatcher(Split(Replace(badWordList, "\r\n", "\n"), "\n"));
    refusedNames = WordMatcher(refusedRoleNames);
}

std::string TextFilters::GetFilteredInputString(std::string_view text) const
{
    std::u32string characters = DecodeUtf8(UIHelper::FilterCharacters(text));
    for (const auto& [start, length] : badWords.Search(characters))
        characters.replace(start, length, length, U'*');
    return EncodeUtf8(characters);
}

bool TextFilters::IsInvalidRoleName(std::string_view name) const
{
    const std::u32string characters = DecodeUtf8(name);
    return !badWords.Search(characters).empty() || !refusedNames.Search(characters).empty();
}

} // namespace velmor
