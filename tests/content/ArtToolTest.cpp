/*
 * Runs the art build on a tiny set of sources in temporary folders and looks at what it leaves in
 * the shared folder. Run writes the two lists, goes through the build steps in order and returns
 * the faults. The pictures and sounds are then looked up through the same resource services that
 * the client uses. A test may call Run several times, since each call makes a new build over the
 * same folders.
 */
#include "base/Format.h"
#include "base/Strings.h"
#include "content/art/SoundComposer.h"
#include "content/art/SpriteComposer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/qt/BakedPicture.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace velmor::content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ArtTool : public testing::Test {
protected:
    // The icon fills the whole 8 x 8 square and the badge "bar" only its lower half, from y = 4
    // down. A point at y = 1 therefore shows the icon's colour and one at y = 6 the badge's.
    ArtTool()
    {
        art.Write("icons.json", R"({"icons": {"wheat": {"body": "<path fill=\"x\" d=\"M0 0H8V8H0z\"/>"}}})");
        art.Write("styles/shapes.tsv", "Name\tOutline\nbar\tM0 4H8V8H0z\n");
        art.Write("styles/colours.tsv",
                  "Name\tLight\tDark\tDeep\nivory\t#111111\t#222222\t#333333\nred\t#AA0000\t#BB0000\t#CC0000\n");
        art.Write("styles/glyph.template", Drawing(8, 8, R"(<path d="{icon}" fill="{light}"/>)"));
        // The icon is painted from the row's Colour and the badge from its Accent, so the two can
        // be told apart.
        art.Write("styles/badged.template",
                  Drawing(8, 8, R"(<path d="{icon}" fill="{deep}"/><path d="{badge}" fill="{accent-dark}"/>)"));
    }

    static std::string Drawing(int width, int height, const std::string& body)
    {
        return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">{2}</svg>)", width, height,
                      body);
    }

    /// The faults, with paths relative to the sources.
    std::vector<std::string> Run(const std::string& mappings, const std::string& score = "")
    {
        art.Write("a.tsv", "Sprite\tIcon\tColour\tStyle\tAccent\tBadge\n" + mappings);
        art.Write("sound/score.tsv", "Sound\tVoice\tTempo\tNotes\n" + score);
        ArtBuild build(art.Path(), share.Path(), layouts.Path());
        CopyFinishedArt(build);
        ComposeSprites(build, art.Path("icons.json"));
        ComposeSounds(build);
        // Baking follows the composing steps, because it works on the pictures that they hand to
        // the build.
        build.BakePictures();
        build.Finish();
        std::vector<std::string> errors;
        // The temporary folder has a different path in each run, so it is cut out to let tests
        // compare whole messages.
        for (const std::string& error : build.Faults.Errors())
            errors.push_back(Replace(error, art.Path() + "/", ""));
        return errors;
    }

    std::optional<BakedPicture> Picture(const char* name)
    {
        return BakedPicture::Open(QString::fromStdString(services->Resources().FindSprite(name).file));
    }

    /// The colour at a point of the drawing at the picture's own size.
    QColor ColourAt(const char* name, QPoint point)
    {
        const std::optional<BakedPicture> picture = Picture(name);
        // A missing picture gives an invalid colour, which equals none of the expected ones, so
        // the check fails without a crash.
        if (!picture)
            return {};
        // Unpacking the drawing made at the native size lets the point be given in the units of
        // the SVG.
        return picture->Unpack(picture->Nearest(picture->NativeSize().toSize())).pixelColor(point);
    }

    static std::vector<QSize> SizesOf(const BakedPicture& picture)
    {
        std::vector<QSize> sizes;
        for (const BakedPicture::Drawing& drawing : picture.Drawings())
            sizes.push_back(drawing.Pixels);
        return sizes;
    }

    TempFolder art;
    TempFolder layouts;
    TempFolder share;
    TestServices services{share.Path()};
};

TEST_F(ArtTool, MakesWhatTheClientFindsAndRemovesWhatIsNoLongerListed)
{
    art.Write("bundles/background/bg1.svg", Drawing(4, 2, R"(<rect width="4" height="2" fill="#123456"/>)"));
    // This run makes icon/old only so that the next one, which no longer lists it, has something
    // to remove.
    ASSERT_THAT(Run("icon/old\twheat\n"), IsEmpty());
    ASSERT_THAT(
        Run("icon/food\twheat\nbundles/atlas/Atlas-UI/item1\twheat\t\t\tred\tbar\n", "call\thorn\t60\t. A4 -\n"),
        IsEmpty());

    EXPECT_EQ(ColourAt("icon/food", {1, 1}), QColor("#111111"));
    // The row leaves Colour and Style empty and names a badge. The result is the badged style,
    // with the deep shade of ivory for the icon and the dark shade of red for the badge. The
    // sprite is found without the "bundles/atlas/" of its source name.
    EXPECT_EQ(ColourAt("Atlas-UI/item1", {1, 1}), QColor("#333333"));
    EXPECT_EQ(ColourAt("Atlas-UI/item1", {1, 6}), QColor("#BB0000"));
    EXPECT_EQ(ColourAt("background/bg1", {3, 1}), QColor("#123456"));
    EXPECT_FALSE(services->Resources().FindSprite("icon/old"));
    // Three entries at 60 beats a minute last one second each; the range from 3.0 to 3.2 leaves
    // room for a little more at the end.
    EXPECT_NEAR(services->Resources().LoadAudio("sound/call").value().Length, 3.1, 0.1);
}

TEST_F(ArtTool, BakesEachPictureAtItsOwnSizesAndAtThoseThatTheLayoutsShowItAt)
{
    // The second box is 30 x 10 and the picture 40 x 20. The height is the tighter side, at a
    // factor of 0.5, so the picture is made at 20 x 10.
    layouts.Write("home/A.qml",
                  "Row {\n    Picture { size: 20; sprite: \"icon/food\" }\n    Picture {\n        width: 30\n"
                  "        height: 10\n        sprite: \"background/bg1\"\n    }\n}\n");
    art.Write("bundles/background/bg1.svg", Drawing(40, 20, R"(<rect width="40" height="20" fill="#123456"/>)"));
    art.Write("bundles/background/bg2.svg", Drawing(1280, 720, R"(<rect width="1280" height="720" fill="#123456"/>)"));
    const std::string pictures = "icon/food\twheat\nicon/other\twheat\navatar/1\twheat\nmedal/gold\twheat\n";
    ASSERT_THAT(Run(pictures), IsEmpty());

    // Halvings stop at the smallest icon, and nothing is made larger than itself that no screen shows larger.
    EXPECT_THAT(SizesOf(*Picture("icon/other")), ElementsAre(QSize(8, 8)));
    EXPECT_THAT(SizesOf(*Picture("icon/food")), ElementsAre(QSize(8, 8), QSize(20, 20)));
    // Fitted into the layout's box, as the client fits it.
    EXPECT_THAT(SizesOf(*Picture("background/bg1")), ElementsAre(QSize(20, 10), QSize(40, 20)));
    // The native size stays that of the drawing, although a smaller one is listed before it.
    EXPECT_EQ(Picture("background/bg1")->NativeSize(), QSizeF(40, 20));
    // Twice its size: a portrait that controllers enlarge, and a backdrop that must cover the largest shapes.
    EXPECT_THAT(SizesOf(*Picture("avatar/1")), ElementsAre(QSize(8, 8), QSize(16, 16)));
    // Covering a height of 960 takes a factor of 4/3, and 1280 times that is 1706.7, rounded to
    // 1707.
    EXPECT_THAT(SizesOf(*Picture("background/bg2")), Contains(QSize(1707, 960)));

    // A folder's pictures are also made at the boxes that controllers show them in, and only that folder's.
    art.Write("styles/sizes.tsv", "Folder\tWidth\tHeight\nicon\t12\t12\nicon\t20\t40\n");
    // The same list is built again, so any new size comes from sizes.tsv alone. A square icon in
    // the 20 x 40 box is bound by the width and becomes 20 x 20.
    ASSERT_THAT(Run(pictures), IsEmpty());
    EXPECT_THAT(SizesOf(*Picture("icon/other")), ElementsAre(QSize(8, 8), QSize(12, 12), QSize(20, 20)));
    // The layout and the table both ask for 20 x 20 here, and it is made once.
    EXPECT_THAT(SizesOf(*Picture("icon/food")), ElementsAre(QSize(8, 8), QSize(12, 12), QSize(20, 20)));
    EXPECT_THAT(SizesOf(*Picture("medal/gold")), ElementsAre(QSize(8, 8)));
}

TEST_F(ArtTool, NamesThePlaceOfEveryFault)
{
    art.Write("bundles/x/broken.svg", "<svg");
    art.Write("styles/sizes.tsv", "Folder\tWidth\tHeight\nicon\t0\t12\nicon\t12\tbig\n");
    // A place is the line and the column where the cell begins, counted from 1 with each tab as
    // one. "H2" starts at column 14 but is reported at 11, the start of its Notes cell. The faults
    // come in a fixed order: sprites, sounds, sizes and at last the picture that cannot be read,
    // which has a path but no line.
    EXPECT_THAT(Run("a\twheet\nb\twheat\tpuce\nc\twheat\t\tfancy\nb\twheat\n../d\twheat\n",
                    "x\tkazoo\t60\tA4\nx\thorn\t0\tA4\nx\thorn\t60\tA4 H2\n"),
                ElementsAre("a.tsv:2:3: error: there is no icon \"wheet\"",
                            "a.tsv:3:9: error: there is no colour \"puce\"",
                            "a.tsv:4:10: error: there is no style \"fancy\"",
                            "a.tsv:5:1: error: \"b\" is already made by a.tsv:3:1",
                            "a.tsv:6:1: error: \"../d\" is not a relative path",
                            "sound/score.tsv:2:3: error: there is no voice \"kazoo\"",
                            "sound/score.tsv:3:8: error: the tempo is a number of beats a minute",
                            "sound/score.tsv:4:11: error: \"H2\" is not a note",
                            "styles/sizes.tsv:2:6: error: a side is a whole number of screen units above 0",
                            "styles/sizes.tsv:3:9: error: a side is a whole number of screen units above 0",
                            "bundles/x/broken.svg: error: the picture cannot be read: it is no SVG drawing"));
}

} // namespace
} // namespace velmor::content
