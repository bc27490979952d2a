/*
 * Loads the design tables first, then renews the derived data; a failed load returns its error
 * before either helper runs.
 */
#include "state/GameData.h"

#include "state/rules/battle/CombatText.h"
#include "state/rules/guild/GuildResearch.h"

namespace velmor {

std::optional<LoadError> LoadGameData(const Resources& resources)
{
    if (std::optional<LoadError> error = LoadDesignData(resources))
        return error;
    DataHelper::LoadLMRExpTree();
    DataHelper::CleanStringPatterns();
    return std::nullopt;
}

} // namespace velmor
