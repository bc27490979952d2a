#include "base/Strings.h"
#include "content/art/SoundComposer.h"
#include "content/art/SpriteComposer.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace velmor::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArtTool : public testing::Test {
protected:
    ArtTool()
    {
        art.Write("icons.json", R"({"icons": {"wheat": {"body": "<path fill=\"x\" d=\"M1 2z\"/>"}}})");
        art.Write("styles/shapes.tsv", "Name\tOutline\nbar\tM3 4z\n");
        art.Write("styles/colours.tsv",
                  "Name\tLight\tDark\tDeep\nivory\t#111111\t#222222\t#333333\nred\t#AA0000\t#BB0000\t#CC0000\n");
        art.Write("styles/glyph.template", "{icon} {light}");
        art.Write("styles/badged.template", "{icon} {deep} {badge} {accent-dark}");
    }

    /// The faults, with paths relative to the sources.
    std::vector<std::string> Run(const std::string& mappings, const std::string& score = "")
    {
        art.Write("a.tsv", "Sprite\tIcon\tColour\tStyle\tAccent\tBadge\n" + mappings);
        art.Write("sound/score.tsv", "Sound\tVoice\tTempo\tNotes\n" + score);
        ArtBuild build(art.Path(), share.Path());
        CopyFinishedArt(build);
        ComposeSprites(build, art.Path("icons.json"));
        ComposeSounds(build);
        build.Finish();
        std::vector<std::string> errors;
        for (const std::string& error : build.Faults.Errors())
            errors.push_back(Replace(error, art.Path() + "/", ""));
        return errors;
    }

    std::string Picture(const char* name) { return ReadFile(services->Resources().FindSprite(name).file); }

    TempFolder art;
    TempFolder share;
    TestServices services{share.Path()};
};

TEST_F(ArtTool, MakesWhatTheClientFindsAndRemovesWhatIsNoLongerListed)
{
    art.Write("bundles/background/bg1.svg", "drawn");
    ASSERT_THAT(Run("icon/old\twheat\n"), IsEmpty());
    ASSERT_THAT(
        Run("icon/food\twheat\nbundles/atlas/Atlas-UI/item1\twheat\t\t\tred\tbar\n", "call\thorn\t60\t. A4 -\n"),
        IsEmpty());

    EXPECT_EQ(Picture("icon/food"), "M1 2z #111111");
    EXPECT_EQ(Picture("Atlas-UI/item1"), "M1 2z #333333 M3 4z #BB0000");
    EXPECT_EQ(Picture("background/bg1"), "drawn");
    EXPECT_FALSE(services->Resources().FindSprite("icon/old"));
    EXPECT_NEAR(services->Resources().LoadAudio("sound/call").value().Length, 3.1, 0.1);
}

TEST_F(ArtTool, NamesThePlaceOfEveryFault)
{
    EXPECT_THAT(Run("a\twheet\nb\twheat\tpuce\nc\twheat\t\tfancy\nb\twheat\n../d\twheat\n",
                    "x\tkazoo\t60\tA4\nx\thorn\t0\tA4\nx\thorn\t60\tA4 H2\n"),
                ElementsAre("a.tsv:2:3: error: there is no icon \"wheet\"",
                            "a.tsv:3:9: error: there is no colour \"puce\"",
                            "a.tsv:4:10: error: there is no style \"fancy\"",
                            "a.tsv:5:1: error: \"b\" is already made by a.tsv:3:1",
                            "a.tsv:6:1: error: \"../d\" is not a relative path",
                            "sound/score.tsv:2:3: error: there is no voice \"kazoo\"",
                            "sound/score.tsv:3:8: error: the tempo is a number of beats a minute",
                            "sound/score.tsv:4:11: error: \"H2\" is not a note"));
}

} // namespace
} // namespace velmor::content
