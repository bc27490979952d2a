#pragma once

#include "state/rules/social/WordMatcher.h"

namespace velmor {

/// What typed text passes before other players read it. Until `Load`, no word is forbidden.
class TextFilters {
public:
    /// The list has one word a line. The refused names are forbidden in role and guild names only.
    void Load(std::string_view badWordList, const std::vector<std::string>& refusedRoleNames);

    /// Drops what the fonts cannot draw, then stars out the bad words.
    std::string GetFilteredInputString(std::string_view text) const;

    /// Give it a name that has been through `UIHelper::FilterCharacters`.
    bool IsInvalidRoleName(std::string_view name) const;

private:
    WordMatcher badWords;
    WordMatcher refusedNames;
};

} // namespace velmor
