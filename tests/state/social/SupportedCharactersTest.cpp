/*
 * Verifies that the default character filter leaves the game's own chat texts, colour tags and
 * curly punctuation unchanged in both languages.
 */
#include "data/text/TextData.h"
#include "state/rules/social/CharacterFilter.h"
#include "support/SampleRealm.h"

#include <gtest/gtest.h>

namespace velmor {

// Received chat is filtered too, the game's own messages included.
TEST(SupportedCharactersTest, ChatKeepsTheGamesOwnMessagesAndWhatPhonesType)
{
    for (const UILanguage language : {UILanguage::VN, UILanguage::EN}) {
        // Built inside the loop, so that the first language's texts are cleared before the second
        // is loaded.
        const SampleRealm realm(language);
        const std::string messages[] = {
            TextData::getExtraText("chat_find_guild"),
            "<color=#FFFF00><i>" + TextData::getExtraText("chat_invite_member", "《Rồng Đỏ》") + "</i></color>",
            "Don’t say “truce”",
        };
        for (const std::string& message : messages)
            EXPECT_EQ(UIHelper::FilterCharacters(message), message);
    }
}

} // namespace velmor
