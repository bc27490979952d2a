/*
 * Loads the design tables and texts and checks two sides of that load: what a realm in a given
 * language ends up with, and which path a failed load reports. The first test builds one realm per
 * language and compares the texts across them. The second works on a temporary copy of the
 * resources, so that it can damage files there and run the loader again after each step.
 */
#include "data/DesignData.h"

#include "data/ids/ResourceType.h"
#include "data/tables/DesignTables.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/text/TextData.h"
#include "engine/resources/Resources.h"
#include "support/SampleRealm.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace velmor {
namespace {

namespace fs = std::filesystem;

TEST(DesignData, EveryLanguageLoadsAndUntranslatedOnesAreEnglish)
{
    std::set<std::string> names;
    for (const Table* table : DesignTables())
        names.insert(table->Name());
    // The set drops repeats, so two tables sharing a name would make this count fall short.
    EXPECT_EQ(names.size(), 100u);

    std::set<std::string> clientTexts;
    std::set<std::string> extraTexts;
    for (const UILanguage language : {UILanguage::VN, UILanguage::EN, UILanguage::TW, UILanguage::TL}) {
        const SampleRealm realm(language);
        EXPECT_EQ(ResourceTypeInfo::Get(ResourceType::Gold).Name, language == UILanguage::VN ? "Vàng" : "Gold");
        clientTexts.insert(TextData::getClientText(Text::NotEnoughResource));
        extraTexts.insert(TextData::getExtraText("noti_patrol"));
    }
    // Four languages give two distinct texts because the untranslated ones share a wording.
    EXPECT_EQ(clientTexts.size(), 2u);
    EXPECT_EQ(extraTexts.size(), 2u);
}

TEST(DesignData, TheErrorNamesTheFirstResourceThatIsMissingOrCut)
{
    const SampleRealm realm;
    const TempFolder share;
    const fs::path resources = share.Path("resources");
    fs::create_directory(resources);
    for (const char* folder : {"EN", "Texts"})
        fs::copy(Resources::DefaultShareFolder() + "/resources/" + folder, resources / folder,
                 fs::copy_options::recursive);
    TestServices services(share.Path());
    const auto failingPath = [&] { return LoadDesignData(services->Resources()).value_or(LoadError()).Path; };
    const auto cut = [&](const char* file) { fs::resize_file(resources / file, fs::file_size(resources / file) - 2); };

    // An empty file counts as a table without rows, so no path is reported.
    fs::resize_file(resources / "EN/Excels/CastleInfo.bytes", 0);
    EXPECT_EQ(failingPath(), "");
    // The damage adds up from here on. Each newly broken file is loaded before those broken
    // earlier, which is why its path replaces theirs.
    fs::remove(resources / "EN/Excels/GemInfo.bytes");
    EXPECT_EQ(failingPath(), "EN/Excels/GemInfo");
    cut("EN/Excels/HeroStoryInfo.bytes");
    EXPECT_EQ(failingPath(), "EN/Excels/HeroStoryInfo");
    cut("Texts/extra_texts.json");
    EXPECT_EQ(failingPath(), "Texts/extra_texts");
}

} // namespace

} // namespace velmor
