/*
 * Launches the application from a copy of its content after files have been taken out of it. A
 * lost table must stop the launch with a message that names it, while a lost bundle must not. Each
 * test damages the copy first and only then creates the Application, whose launch reads it.
 */
#include "app/states/GameStates.h"
#include "data/VelmorSettings.h"
#include "engine/resources/AssetBundles.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"
#include "shell/Application.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// Launches from a copy of the content that a test may take files from.
class DamagedInstall : public testing::Test {
protected:
    // The finished intro and the chosen language let the launch go straight towards the login.
    // English must be the language, since it is an English table that gets removed.
    DamagedInstall()
    {
        VelmorSettings::Reset();
        services->Preferences().SetInt("INTRO_FINISHED", 1);
        services->Preferences().SetInt("SelectedLanguage", static_cast<int>(UILanguage::EN));
    }

    std::string CopyOfContent() const
    {
        fs::copy(Resources::DefaultShareFolder(), share.Path(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        return share.Path();
    }

    fs::path BundleFile(const std::string& name) const
    {
        return share.Path("streaming/" + AssetBundles::DefaultSourceFolder() + "/" + name);
    }

    static std::optional<GameState> State() { return GameFlow::Instance().States().CurrentState(); }

    // Must be declared before services, whose initializer copies the content into this folder.
    TempFolder share;
    TestServices services{CopyOfContent()};
    UiDriver ui{services.Clock()};
};

TEST_F(DamagedInstall, AMissingTableIsShownAndTheLoginIsNotReached)
{
    for (const auto& table : fs::directory_iterator(share.Path("resources/EN/Excels")))
        if (table.path().stem() == "GemInfo")
            fs::remove(table);
    const Application application;
    ui.Wait(5);
    EXPECT_TRUE(ui.ShowsText("EN/Excels/GemInfo"));
    EXPECT_EQ(State(), GameState::Patching);
    ui.Tap("MessageUI/buttonConfirm");
    EXPECT_TRUE(ui.GetScene().IsQuitting());
}

TEST_F(DamagedInstall, TheManifestIsRetriedAndAMissingBundleIsPassedOver)
{
    // Proves that the bundle was there to remove; otherwise the test could pass on an undamaged
    // copy.
    ASSERT_GT(fs::remove_all(BundleFile("equipments.hd")), 0u);
    fs::rename(BundleFile("manifest.json"), BundleFile("elsewhere"));
    const Application application;
    ui.Wait(5);
    EXPECT_EQ(State(), GameState::Patching);

    // The application keeps running, so only its own retry can find the manifest again.
    fs::rename(BundleFile("elsewhere"), BundleFile("manifest.json"));
    ui.WaitFor("LoginUI");
}

} // namespace
} // namespace velmor
