/*
 * Checks that switching the language id changes the caption of a screen that is already open, and
 * that a language without a catalogue shows the English text. The test copies the share folder,
 * writes two catalogues into the copy and starts the services on it, in that order, so the
 * services see the added files. One probe screen then stays open through four switches.
 */
#include "base/Format.h"
#include "data/Locale.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"
#include "ui_common/GameUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmor {
namespace {

// A language whose catalogue is dropped in later shows it without a change to the client.
TEST(LayoutLanguage, EachLanguageReadsItsOwnCatalogueAndOneWithoutReadsEnglish)
{
    namespace fs = std::filesystem;
    const TempFolder share;
    fs::copy(Resources::DefaultShareFolder(), share.Path(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // The pattern's doubled braces come out as single ones, so each file is a JSON object with one
    // entry, from the English text to its translation.
    for (const auto& [catalogue, text] : {std::pair{"vi", "Địa chỉ e-mail"}, {"tw", "電郵地址"}})
        std::ofstream(share.Path(Format("resources/Translations/{0}.json", catalogue)))
            << Format(R"({{"E-mail address": "{0}"}})", text);
    TestServices services(share.Path());
    UiDriver ui(services.Clock());
    GameUI::Create();

    const Node probe = ui.Open("TranslatedProbe");
    // English follows a translated language, and so does TL, so a caption left over from the
    // switch before would be caught.
    for (const auto& [language, text] : {std::pair{UILanguage::TW, "電郵地址"},
                                         {UILanguage::EN, "E-mail address"},
                                         {UILanguage::VN, "Địa chỉ e-mail"},
                                         {UILanguage::TL, "E-mail address"}}) {
        Locale::SetLanguageId(static_cast<int>(language));
        ui.Step();
        EXPECT_EQ(ui.Read("caption"), text) << Locale::LanguageCode(language);
    }
    probe.Destroy();
}

} // namespace
} // namespace velmor
