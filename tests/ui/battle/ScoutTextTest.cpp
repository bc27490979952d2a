#include "features/battle/scout/ScoutText.h"
#include "data/tables/heroes/HeroInfo.h"
#include "engine/widgets/RichText.h"
#include "support/SampleRealm.h"
#include "ui_common/text/TextStyle.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using testing::HasSubstr;

class ScoutText : public testing::Test {
protected:
    SampleRealm realm;
};

TEST_F(ScoutText, AnythingButAnObjectShowsNoLines)
{
    for (const char* text : {"", "not json", "[1, 2]", "12", "\"text\"", "null"})
        EXPECT_EQ(DataHelper::ScoutReport(text), "") << text;
}

TEST_F(ScoutText, KindsComeInTheirOrderEachOnItsLine)
{
    EXPECT_EQ(DataHelper::ScoutReport(R"({"3": 12, "1": "plenty", "15": 1})"),
              "• Gold: plenty\n• Population: 12\n• \n");
}

TEST_F(ScoutText, MembersThatMisfitTheirKindAreLeftOut)
{
    // A name that is not a number, a resource that is a list, and a row that lacks its columns.
    EXPECT_EQ(DataHelper::ScoutReport(R"({"gold": 5, "1": [1], "2": 3.5})"), "");
    const std::string rows = DataHelper::ScoutReport(R"({"11": [[0, 1], [1, 1, 3500], ["x", 1, 1], [2, 99999, 1]]})");
    EXPECT_THAT(rows, HasSubstr("Camp 2"));
    EXPECT_EQ(rows.find("Camp 1"), std::string::npos);
    EXPECT_EQ(rows.find("Camp 3"), std::string::npos);
}

TEST_F(ScoutText, AFindingWhoseHeroesAreAllUnknownIsLeftOut)
{
    for (const char* finding : {R"({"9": [99999, -1, "x"]})", R"({"10": [[99999, 5], [1, -7]]})",
                                R"({"11": [[0, 99999, 5]]})", R"({"14": [[0, 1, 5, 99, 3, 7]]})"})
        EXPECT_EQ(DataHelper::ScoutReport(finding), "") << finding;
    // One hero that can be read keeps the line; so does a finding of nobody, as the scouts sent it.
    EXPECT_THAT(DataHelper::ScoutReport(R"({"9": [99999, 1]})"), HasSubstr(HeroInfo::Get(1).Name));
    EXPECT_EQ(DataHelper::ScoutReport(R"({"9": []})"), "• Heroes: \n");
}

TEST_F(ScoutText, TroopRowsTellMoreAsTheKindRises)
{
    const std::string hero = HeroInfo::Get(1).Name;
    const std::string row = DataHelper::ScoutReport(R"({"14": [[0, 1, 3500, 2, "5", 1234]]})");
    EXPECT_THAT(row, HasSubstr("<u>Camp 1</u>: "));
    EXPECT_THAT(row, HasSubstr(hero));
    EXPECT_THAT(row, HasSubstr("(power: 3,500) - Infantry (Lv. 5, soldiers: ~"));
    EXPECT_THAT(DataHelper::ScoutReport(R"({"12": [[0, 1, "unknown", "many"]]})"),
                HasSubstr("(power: unknown) - many"));
    EXPECT_THAT(DataHelper::ScoutReport(R"({"9": [2, 1]})"), HasSubstr(hero));
}

TEST_F(ScoutText, TextsAsSentReadAsTyped)
{
    // The server may pass on what a player typed: none of it restyles the report.
    const std::string report = RichText::PlainText(
        DataHelper::ScoutReport(R"({"1": "<size=200>Bob", "13": [[0, 1, "<b>x</b>", "<color=red>", "<i>7"]]})"));
    for (const char* typed : {"<size=200>Bob", "(power: <b>x</b>)", "- <color=red> (Lv. <i>7)"})
        EXPECT_THAT(report, HasSubstr(typed)) << typed;
}

} // namespace
} // namespace velmor
