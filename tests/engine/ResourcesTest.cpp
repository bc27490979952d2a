/*
 * Exercises loose resources and asset bundles over one temporary share, with loose files under
 * resources/ and bundles under streaming/. The fixture writes a manifest with a few bundle files
 * and makes hd the active variant. Completions put their error text into outcomes, where an empty
 * text means success. Asynchronous results arrive while the services are polled, so tests call
 * Poll or Settle before they look.
 */
#include "engine/resources/Resources.h"

#include "engine/resources/AssetBundles.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class ResourcesTest : public testing::Test, public Owner {
protected:
    ResourcesTest()
    {
        // Two listed entries have no file: small.pic belongs to the inactive sd variant and must
        // not matter, while lost.pic makes the download of "broken" fail.
        WriteBundleFile("manifest.json", R"({"Bundles": [
            {"Name": "atlas", "Variant": "sd", "Entries": ["Atlas-UI/small.pic"]},
            {"Name": "atlas", "Variant": "hd", "Entries": ["Atlas-UI/item7.pic"]},
            {"Name": "hero1", "Variant": "hd", "Entries": ["1.pic"]},
            {"Name": "broken", "Variant": "hd", "Entries": ["lost.pic"]}]})");
        WriteBundleFile("atlas.hd/Atlas-UI/item7.pic", "");
        WriteBundleFile("hero1.hd/1.pic", "");
        bundles.SetActiveVariants({"hd"});
    }

    void WriteBundleFile(const std::string& file, const std::string& contents)
    {
        share.Write("streaming/" + AssetBundles::DefaultSourceFolder() + "/" + file, contents);
    }

    AssetBundles::Completion Record()
    {
        return Owned([this](const std::string& error) { outcomes.push_back(error); });
    }

    // Declared before the services that read from it, so the folder outlives them.
    TempFolder share;
    TestServices services{share.Path()};
    Resources& resources = services->Resources();
    AssetBundles& bundles = services->Bundles();
    std::vector<std::string> outcomes;
};

TEST_F(ResourcesTest, LoadsByPathButNeverFromOutsideItsFolder)
{
    share.Write("resources/EN/Excels/ItemInfo.bytes", "\0\xFF"s);
    share.Write("secret.txt", "secret");

    EXPECT_EQ(resources.LoadBytes("EN/Excels/ItemInfo"), (Resources::Bytes{0x00, 0xFF}));
    // From resources/, both climbing paths lead to the secret.txt written above, so they are
    // refused for where they lead and not because nothing is there.
    for (const char* path : {"Missing", "", "../secret", "EN/../../secret"})
        EXPECT_FALSE(resources.LoadText(path)) << path;
    EXPECT_FALSE(resources.ReadStreamingAsset("../secret.txt"));
}

TEST_F(ResourcesTest, FindsLooseAndBundledSpritesBeforeAnyBundleIsLoaded)
{
    share.Write("resources/icon/close.pic", "");

    EXPECT_EQ(resources.FindSprite("icon/close").file, share.Path("resources/icon/close.pic"));
    EXPECT_THAT(resources.FindSprite("Atlas-UI/item7").file, testing::EndsWith("atlas.hd/Atlas-UI/item7.pic"));
    // A bare name finds the same sprite as its full entry path. In the next check the entry is
    // just 1.pic, so the bundle's name serves as the folder.
    EXPECT_EQ(resources.FindSprite("item7"), resources.FindSprite("Atlas-UI/item7"));
    EXPECT_TRUE(resources.FindSprite("hero1/1"));
    EXPECT_FALSE(resources.FindSprite("icon/absent"));
}

TEST_F(ResourcesTest, ResultsWaitForThePollAndOneThatThrowsDoesNotHoldBackTheRest)
{
    ErrorWatch errors;
    share.Write("resources/a.txt", "text");
    // The callback runs although no picture is called "a". What it throws must be logged and must
    // not leave Poll, or the text queued behind it would not arrive in the same poll.
    resources.LoadSpriteAsync("a", [](const Sprite&) { throw std::runtime_error("faulty screen"); });
    resources.LoadTextAsync("a", Owned([this](const auto& text) { outcomes.push_back(text.value()); }));
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(services->IsBusy());

    services->Poll();
    EXPECT_THAT(outcomes, testing::ElementsAre("text"));
    EXPECT_FALSE(services->IsBusy());
    EXPECT_THAT(errors.Take(), testing::ElementsAre(HasSubstr("faulty screen")));
}

TEST_F(ResourcesTest, ASoundKnowsItsLengthAndACutOneIsRefused)
{
    // 8 bytes a second; an odd-sized chunk with its padding; 4 bytes of samples.
    const std::string wav = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\4\0\0\0\x08\0\0\0\2\0\x10\0"
                            "LIST\1\0\0\0x\0data\4\0\0\0wxyz"s;
    // The RIFF size field is zero and must not matter. The 4 sample bytes at 8 bytes a second give
    // 0.5 seconds.
    share.Write("resources/bell.wav", wav);
    EXPECT_EQ(resources.LoadAudio("bell").value().Length, 0.5f);

    // The cuts stop short of the samples: the longest one lacks just the last byte of the data
    // chunk's size, so each leaves an incomplete header.
    for (std::size_t size = 0; size < wav.size() - 4; ++size) {
        share.Write("resources/bell.wav", wav.substr(0, size));
        EXPECT_FALSE(resources.LoadAudio("bell")) << size;
    }
}

TEST_F(ResourcesTest, BundlesLoadInTheActiveVariantAndUnload)
{
    // The downloads are requested before the manifest has been read and must wait for it. The
    // outcomes then follow the order of the calls: Initialize, atlas, broken, unlisted.
    bundles.Initialize(Record());
    for (const char* name : {"atlas", "broken", "unlisted"})
        bundles.Download(name, Record());
    Sprite portrait;
    // Nothing downloads hero1 explicitly; asking for its picture must load the bundle.
    bundles.LoadPicture("hero1", "1", Owned([&](const Sprite& sprite) { portrait = sprite; }));
    EXPECT_FALSE(bundles.GetAtlas("atlas", "Atlas-UI"));
    services.Settle();

    EXPECT_THAT(outcomes, testing::ElementsAre("", "", HasSubstr("lost.pic"), HasSubstr("unlisted")));
    EXPECT_TRUE(bundles.GetAtlas("atlas", "Atlas-UI")->GetSprite("item7"));
    EXPECT_FALSE(bundles.IsLoaded("broken"));
    EXPECT_EQ(portrait, resources.FindSprite("hero1/1"));

    bundles.Unload("hero1");
    EXPECT_FALSE(bundles.GetPicture("hero1", "1"));
}

TEST_F(ResourcesTest, AResetCancelsWhatIsUnderWay)
{
    // Both pending completions must still be called, once each, with "Cancelled", so no caller
    // waits forever.
    bundles.Initialize(Record());
    bundles.Download("atlas", Record());
    bundles.Reset();
    services.Settle();

    EXPECT_THAT(outcomes, testing::ElementsAre("Cancelled", "Cancelled"));
    EXPECT_FALSE(bundles.IsLoaded("atlas"));
}

TEST_F(ResourcesTest, AManifestIsRefusedWhenItListsCodeOrADrawingOrLeavesItsFolder)
{
    // A bundle's folder is its name, a dot and its variant, as in atlas.hd. The name "." with the
    // variant "/a" would therefore give "../a", although neither part alone is "..". The last
    // entry, a lone brace, makes the whole manifest malformed JSON.
    for (const char* bundle : {R"({"Name": "a", "Entries": ["Screen.qml"]})", R"({"Name": "a", "Entries": ["x.svg"]})",
                               R"({"Name": "a", "Entries": ["../x.pic"]})", R"({"Name": "a", "Entries": ["/x.pic"]})",
                               R"({"Name": "a", "Entries": ["..\\x.pic"]})", R"({"Name": "..", "Entries": []})",
                               R"({"Name": ".", "Variant": "/a", "Entries": []})", R"({"Name": 1})", "{"}) {
        WriteBundleFile("manifest.json", R"({"Bundles": [)"s + bundle + "]}");
        bundles.Initialize(Record());
        services.Settle();
        EXPECT_NE(outcomes.back(), "") << bundle;
    }
}

} // namespace
} // namespace velmor
