/*
 * Checks how texts are found, filled in and replaced by a fallback, and how resource paths depend
 * on the language. Client and guide texts come from tables by number, extra texts from JSON by
 * key, and each has its own fallback. The path helper takes the language as an argument, whereas
 * extra texts follow the language set in Locale.
 */
#include "data/text/TextData.h"

#include "data/text/LocalizeHelper.h"
#include "data/text/TextTables.h"
#include "support/SampleRealm.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(TextData, OnlyAMissingTextFallsBack)
{
    const SampleRealm realm;
    ClientText row;
    row.id = 9001;
    ClientText::Add(row);
    // The row exists with an empty text, so the result is empty. The fallback is for a missing
    // row.
    EXPECT_EQ(TextData::getClientText(9001), "");

    // Adding the same id again replaces the row. Placeholders go by argument position, so {1}
    // takes 5 although it comes first.
    row.Text = "{1} of {0}";
    ClientText::Add(row);
    EXPECT_EQ(TextData::getClientText(9001, "gold", 5), "5 of gold");
    // The fallback is a prefix with the id, and the arguments are ignored. Guide texts have a
    // table of their own, so id 9001 is missing there.
    EXPECT_EQ(TextData::getClientText(9002, "gold"), "CommomText_9002");
    EXPECT_EQ(TextData::getGuideText(9001), "GuideText_9001");
}

TEST(TextData, AnExtraTextFollowsTheLanguageThenItsFirstValueThenItsKey)
{
    const SampleRealm realm;
    TextData::ReadExtraTexts(R"({"Rows": [{"Id": "hi", "Values": ["Chào {0}", "Hi {0}", null]},
                                          {"Id": "bare", "Values": []}, {"Id": "blank", "Values": [null, "Blank"]},
                                          {"Id": "none"}]})");
    // The language is an index into Values: 1 picks the second. For 2 the value is null, 3 is past
    // the end and -1 is before the start, so these use the first value.
    for (const auto& [language, text] :
         {std::pair{1, "Hi An"}, {0, "Chào An"}, {2, "Chào An"}, {3, "Chào An"}, {-1, "Chào An"}}) {
        Locale::SetLanguageId(language);
        EXPECT_EQ(TextData::getExtraText("hi", "An"), text) << language;
    }
    // The language is still -1 here. "blank" therefore looks at its first value, which is null,
    // and falls to the key without trying the second.
    for (const char* key : {"bare", "blank", "none", "absent"})
        EXPECT_EQ(TextData::getExtraText(key), key);
}

TEST(TextData, RefusesMalformedExtraTexts)
{
    // In order: no document, no Rows, a numeric Id, a numeric value, Values that is not an array,
    // and a repeated Id.
    for (const char* json : {"", "{}", R"({"Rows": [{"Id": 1}]})", R"({"Rows": [{"Id": "a", "Values": [1]}]})",
                             R"({"Rows": [{"Id": "a", "Values": "A"}]})", R"({"Rows": [{"Id": "a"}, {"Id": "a"}]})"})
        EXPECT_ANY_THROW(TextData::ReadExtraTexts(json)) << json;
}

TEST(LocalizeHelper, OnlyTheFirstLanguageAndUnknownOnesHavePlainPaths)
{
    // Tables get the language folder alone; layouts and maps also get a suffix. Language 4 has no
    // folder and is treated like 0.
    const struct {
        int Language;
        const char *Table, *Layout, *Map;
    } cases[] = {{0, "Excels/HeroInfo", "UI/StartUI", "Maps/3"},
                 {-1, "Excels/HeroInfo", "UI/StartUI", "Maps/3"},
                 {4, "Excels/HeroInfo", "UI/StartUI", "Maps/3"},
                 {1, "EN/Excels/HeroInfo", "EN/UI/StartUI_EN", "EN/Maps/3_EN"},
                 {2, "TW/Excels/HeroInfo", "TW/UI/StartUI_TW", "TW/Maps/3_TW"},
                 {3, "TL/Excels/HeroInfo", "TL/UI/StartUI_TL", "TL/Maps/3_TL"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LocalizeHelper::GetExcelPath("HeroInfo", c.Language), c.Table);
        EXPECT_EQ(LocalizeHelper::GetUIPath("UI/StartUI", c.Language), c.Layout);
        EXPECT_EQ(LocalizeHelper::GetBattleMap(3, c.Language), c.Map);
    }
}

} // namespace

} // namespace velmor
