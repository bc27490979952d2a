/*
 * Checks that the sample art is complete for the sample tables. The first tests walk through the
 * rows of the tables, build a sprite name from each and look it up in the resources. The last one
 * goes the other way, from the picture files in the shared folder to what can be unpacked from
 * them. A new row in one of these tables therefore needs a picture before the tests pass.
 */
#include "base/Format.h"
#include "content/Files.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/heroes/AttibuteInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/tables/items/GemInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "engine/resources/PictureBaking.h"
#include "engine/resources/Resources.h"
#include "engine/resources/qt/BakedPicture.h"
#include "support/SampleRealm.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace velmor::content {
namespace {

class SampleArt : public testing::Test {
protected:
    // Expects and does not assert, so one run lists every missing picture by name.
    void ExpectSprite(const std::string& name) { EXPECT_TRUE(services->Resources().FindSprite(name)) << name; }

    // The pattern gets the row's id as {0} and may use it more than once: with id 5, "hero{0}/{0}"
    // asks for "hero5/5".
    template <class Info>
    void ExpectSpriteForEach(const char* pattern)
    {
        for (const Info& row : Info::All())
            ExpectSprite(Format(pattern, row.id));
    }

    // No folder is passed, unlike in tests that write their own resources, so the pictures looked
    // up are not made by this test.
    TestServices services;
    SampleRealm realm;
};

TEST_F(SampleArt, EveryRowHasItsPicture)
{
    ExpectSpriteForEach<AttibuteInfo>("attribute/{0}");
    ExpectSpriteForEach<ChienPhapInfo>("Atlas-UI/cp{0}");
    ExpectSpriteForEach<ClothesInfo>("Atlas-Equipments/{0}");
    ExpectSpriteForEach<GemInfo>("Atlas-UI/gem{0}");
    ExpectSpriteForEach<HeroInfo>("hero{0}/{0}");
    ExpectSpriteForEach<ItemInfo>("Atlas-UI/item{0}");
    ExpectSpriteForEach<KingdomInfo>("kingdom/{0}");
    ExpectSpriteForEach<ResourceTypeInfo>("resource/{0}");
    ExpectSpriteForEach<SkillOfHeroInfo>("Atlas-UI/s{0}");
    ExpectSpriteForEach<SoldierInfo>("soldier/{0}");
    // The three numbers are joined without a separator: type 1, column 2 and row 3 ask for
    // "icon_N_123".
    for (const ResearchPosInfo& research : ResearchPosInfo::All())
        ExpectSprite(Format("Atlas-UI/icon_N_{0}{1}{2}", research.Type, research.Column, research.Row));
    for (const CastleInfo& castle : CastleInfo::All()) {
        ExpectSprite(Format("background/bg{0}", castle.Background));
        // The 2 is part of the fixed name and stands before the number: background 3 needs both
        // "bg3" and "bg23".
        ExpectSprite(Format("background/bg2{0}", castle.Background));
        // A value of 0 or less asks for no bonus picture.
        if (castle.SpecialResource > 0)
            ExpectSprite(Format("background/bonus{0}", castle.SpecialResource));
    }
}

TEST_F(SampleArt, NoTwoHeroesShareAPortrait)
{
    std::set<std::string> portraits;
    for (const HeroInfo& hero : HeroInfo::All()) {
        const Sprite avatar = services->Resources().FindSprite(Format("avatar/{0}", hero.id));
        // The set holds the contents of the files and not their names, so a portrait copied under
        // another hero's id is caught. Insert reports false for bytes that are already there.
        EXPECT_TRUE(portraits.insert(ReadFile(avatar.file)).second) << hero.Name;
    }
}

TEST_F(SampleArt, EveryPictureShipsBakedAndUnpacks)
{
    const Path share = services->Resources().ShareFolder();
    // Drawings must be shipped in baked form only, so no SVG may be left anywhere below the
    // folder.
    EXPECT_TRUE(FilesBelow(share, ".svg").empty());
    const std::vector<Path> files = FilesBelow(share, std::string(BakedPictureExtension));
    // With no files the loop would check nothing and the test would pass, so an empty list ends it
    // here.
    ASSERT_FALSE(files.empty());
    for (const Path& file : files) {
        const std::optional<BakedPicture> picture = BakedPicture::Open(QString::fromStdString(file.string()));
        // The picture is dereferenced below, so a file that does not open must stop the test.
        ASSERT_TRUE(picture) << file;
        // Opening a file does not prove that its pixels are intact, so each size is unpacked; a
        // null image means it failed.
        for (const BakedPicture::Drawing& drawing : picture->Drawings())
            EXPECT_FALSE(picture->Unpack(drawing).isNull()) << file;
    }
}

} // namespace
} // namespace velmor::content
