/*
 * Runs the steps that turn tables, texts, layouts and JSON into resources, each on small sources
 * in a temporary folder. Run builds with one step, removes stale output and returns the faults;
 * Resource reads back what was written. Compile does this for a single table described by Sample.
 * Most expected faults carry a line and column, so the sources are laid out to make those easy to
 * count.
 */
#include "base/Strings.h"
#include "content/JsonResources.h"
#include "content/TableCompiler.h"
#include "content/TextCompiler.h"
#include "data/tables/Record.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace velmor::content {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A table with one column for each kind of cell. Members are initialised in the order of
// declaration, so this is also the order in which the columns are read, and Header has to list
// them the same way.
struct Sample : Record<Sample> {
    using Record::Record;
    static const char* GetFilename() { return "Sample"; }

    std::string Name = ReadString("Name");
    // Read as a key, so it stays as written in every language, unlike Name.
    std::string Screen = ReadKey("Screen");
    float Factor = ReadFloat("Factor");
    IntArray List = ReadArrayInt("List");
    RewardRows Rewards = ReadArrayIntX2("Rewards");
};

const std::string Header = "Id\tName\tScreen\tFactor\tList\tRewards\n";

class ContentTool : public testing::Test {
protected:
    void Translate(const std::string& rows) { assets.Write("translations/vi/a.tsv", "English\tVietnamese\n" + rows); }
    // Throws when the file does not exist, which the tests use to show that something was not
    // written.
    std::string Resource(const std::string& file) const { return ReadFile(share.Path("resources/" + file)); }

    /// The faults, with paths relative to the assets.
    std::vector<std::string> Run(void (*step)(Build&))
    {
        Build build(assets.Path(), share.Path());
        step(build);
        // Removes what an earlier run wrote and this one did not, so it has to come after the
        // step.
        build.Share.RemoveStale();
        std::vector<std::string> errors;
        for (const std::string& error : build.Faults.Errors())
            errors.push_back(Replace(error, assets.Path() + "/", ""));
        return errors;
    }

    std::vector<std::string> Compile(const std::string& source)
    {
        assets.Write("tables/Sample.tsv", source);
        // Run takes a plain function pointer, so this lambda must not capture anything.
        return Run(
            [](Build& build) { WriteTable(build, Sample::mapInfo(), ReadTableSheet(build, Sample::mapInfo())); });
    }

    TempFolder assets;
    TempFolder share;
};

TEST_F(ContentTool, WritesATableInEveryLanguageAndLeavesKeysAlone)
{
    Translate("G\\no\tV\nUI\twrong\n");
    // The source opens with a byte order mark, ends its row with CR LF and has an empty line after
    // it; none of these may cause a fault or reach the output. The backslash and "n" in the name
    // become one line break.
    EXPECT_THAT(Compile("\xEF\xBB\xBF" + Header + "7\tG\\no\tUI\t1.5\t-2\t1,2;3\r\n\n"), IsEmpty());

    // What follows the name is the same in every language. "UI" stays although the catalogue has a
    // translation for it, because Screen is a key.
    const std::string rest = "\0\2UI\x3F\xC0\0\0\1\xFF\xFF\xFF\xFE\2\2\0\0\0\1\0\0\0\2\1\0\0\0\3"s;
    // The name is preceded by its length in two bytes: 1 for "V", and 3 for "G", a line break and
    // "o".
    EXPECT_EQ(Resource("Excels/Sample.bytes"), "\0\0\0\7\0\1V"s + rest);
    EXPECT_EQ(Resource("EN/Excels/Sample.bytes"), "\0\0\0\7\0\3G\no"s + rest);
    // There is no translation folder for TL, so its table keeps the English text.
    EXPECT_EQ(Resource("TL/Excels/Sample.bytes"), Resource("EN/Excels/Sample.bytes"));
}

TEST_F(ContentTool, ALanguageWithAFolderOfItsOwnIsTranslatedInTablesAndLayouts)
{
    Translate("Gold\tVàng\n");
    assets.Write("translations/tw/a.tsv", "English\tTranslation\nGold\t金\n");
    assets.Write("ui/A.qml", "Label { text: qsTr(\"Gold\") }\n");
    EXPECT_THAT(Run(CompileLayoutTexts), IsEmpty());
    EXPECT_THAT(Resource("Translations/tw.json"), HasSubstr(R"("Gold": "金")"));
    // Without a translation folder no layout texts are written for a language, though its tables
    // still are, as the last check shows.
    EXPECT_ANY_THROW(Resource("Translations/tl.json"));

    EXPECT_THAT(Compile(Header + "1\tGold\t\t1\n"), IsEmpty());
    EXPECT_THAT(Resource("TW/Excels/Sample.bytes"), HasSubstr("金"));
    EXPECT_THAT(Resource("TL/Excels/Sample.bytes"), HasSubstr("Gold"));
}

TEST_F(ContentTool, PointsAtTheCellOfABadSource)
{
    // Columns count characters and not bytes: "à" takes two bytes, yet the cell after it and two
    // tabs begins at column 6. A bad number inside a list is reported at the start of its cell, as
    // with "1,x;2" at column 8. The number, text and list limits are each passed by exactly one.
    const std::pair<std::string, const char*> cases[] = {
        {"", "1:1: error: unknown column"},
        {"Id\tNam\n", "1:4: error: unknown column \"Nam\""},
        {"Id\tScreen\n", "1:4: error: misplaced column"},
        {"Id\tName\n", "1:4: error: the column \"Screen\" must follow"},
        {Header + "2147483648\t\t\t1", "2:1: error: \"2147483648\" is not a whole number"},
        {Header + "1\tà\t\t1,5", "2:6: error: \"1,5\" is not a number"},
        {Header + "1\t\t\t1\t\t1,x;2", "2:8: error: \"x\" is not a whole number"},
        {Header + "1\t\t\t1\t\t\t9", "2:9: error: more cells"},
        {Header + "1\t\xFF\t\t1", "2:3: error: the text is not UTF-8"},
        {Header + "1\t\t\t1\n1\t\t\t1", "3:1: error: the id 1 is already used at tables/Sample.tsv:2:1"},
        {Header + "1\t" + std::string(32768, 'a') + "\t\t1", "2:3: error: a text holds at most 32767"},
        {Header + "1\t\t\t1\t" + Join(std::vector(256, "1"s), ","), "2:7: error: a list holds at most 255"}};
    // ElementsAre with one matcher also demands that a bad source gives a single fault, with no
    // others following from it.
    for (const auto& [source, error] : cases)
        EXPECT_THAT(Compile(source), ElementsAre(testing::StartsWith("tables/Sample.tsv:"s + error)));
}

TEST_F(ContentTool, ReportsEveryFaultOfTheCatalogueInOneRun)
{
    Translate("Gold\tVàng\nGold\tKim\n{0} men\t{1} lính\n");
    // Row 2 has no translation either but is not reported: without its tags and placeholder only
    // "+5%" is left, which has no words. Faults in the catalogue do not stop the table from being
    // checked.
    EXPECT_THAT(Compile(Header + "1\tFood\t\t1\n2\t<b>{0:X2}</b> +5%\t\t1\n"),
                ElementsAre(HasSubstr("a.tsv:3:6: error: \"Gold\" is already translated"),
                            HasSubstr("a.tsv:4:9: error: the placeholders differ"),
                            HasSubstr("Sample.tsv:2:3: error: no \"vi\" translation of \"Food\"")));
}

TEST_F(ContentTool, TextIdsNamesAndKeysAreUniqueAcrossFiles)
{
    assets.Write("texts/client/a.tsv", "Id\tName\tText\n1\tYes\tYes\n");
    // Row by row: id 1 is taken by a.tsv, the name "Yes" is taken there too, and "not one"
    // contains a space and is no valid name.
    assets.Write("texts/client/b.tsv", "Id\tName\tText\n1\tNo\tNo\n2\tYes\tAye\n3\tnot one\tX\n");
    assets.Write("texts/extra.tsv", "Id\tText\nkey\tA\nkey\tB\n");
    // The order of faults between files is left open. The guide was never written here, so its
    // absence is reported along with the rest.
    EXPECT_THAT(Run(CompileTexts), testing::UnorderedElementsAre(HasSubstr("b.tsv:2:1"), HasSubstr("b.tsv:3:3"),
                                                                 HasSubstr("b.tsv:4:3"), HasSubstr("extra.tsv:3:1"),
                                                                 "texts/guide.tsv: error: the file is missing"));
}

TEST_F(ContentTool, GathersTheTextsOfLayoutsButNotOfTheirComments)
{
    Translate("Say \"hi\"\tChào\n");
    assets.Write("ui/home/A.qml", R"qml(// Don't: qsTr("Comment")
Label { link: "http://x"; text: qsTr("Say \"hi\"") /* qsTr("Too") */ }
  qsTr('Lost')
  qsTr("Say " + name))qml");
    EXPECT_THAT(Run(CompileLayoutTexts), ElementsAre(HasSubstr("A.qml:4:8: error: qsTr takes one string literal"),
                                                     HasSubstr("A.qml:3:8: error: no \"vi\" translation")));
    EXPECT_THAT(Resource("Translations/vi.json"), HasSubstr(R"("Say \"hi\"": "Chào")"));
}

TEST_F(ContentTool, CopiesOnlySoundJsonAndRemovesWhatLostItsSource)
{
    assets.Write("resources/Intro/steps.json", "[1]");
    assets.Write("resources/broken.json", "{\n?");
    // The text breaks on its second line, which is the place that the fault must name.
    assets.Write("resources/VelmorSettings.json", R"({"m_MultiAppConfig": {"KeyStorePass": "x"}})");
    EXPECT_THAT(Run(CopyJsonResources), ElementsAre(HasSubstr("KeyStorePass"), HasSubstr("line 2, column 1")));
    EXPECT_EQ(Resource("Intro/steps.json"), "[1]");
    // One forbidden key keeps the whole file out, not just the key.
    EXPECT_ANY_THROW(Resource("VelmorSettings.json"));

    std::filesystem::remove(assets.Path("resources/Intro/steps.json"));
    // The two bad files are still there and fail again, so the faults of this run are not looked
    // at.
    Run(CopyJsonResources);
    EXPECT_ANY_THROW(Resource("Intro/steps.json"));
}

} // namespace

} // namespace velmor::content
