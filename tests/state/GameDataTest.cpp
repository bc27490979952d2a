/*
 * Checks that loading the game data rebuilds the index from research type and level to row id,
 * even when it was last built from an empty table.
 */
#include "state/GameData.h"

#include "data/tables/guild/LMResearchInfo.h"
#include "state/rules/guild/GuildResearch.h"
#include "support/SampleRealm.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace velmor {

namespace {

TEST(GameDataTest, LoadingIndexesTheGuildResearchAnew)
{
    const TestServices services;
    const SampleRealm realm;
    LMResearchInfo::Clear();
    // Builds the index while the table is empty, so one that isn't renewed by the load fails
    // below.
    DataHelper::LoadLMRExpTree();

    // A true result here would mean that loading failed.
    ASSERT_FALSE(LoadGameData(Services::Current().Resources()));
    ASSERT_GT(LMResearchInfo::Count(), 0);
    for (const LMResearchInfo& row : LMResearchInfo::All())
        EXPECT_EQ(DataHelper::FindLMRId(row.Type, row.Level), row.id);
}

} // namespace

} // namespace velmor
