/*
 * Checks the game settings: what the sample resource offers, how bad input is reported, how the
 * version is put together and where the device id comes from. The settings are static state that
 * is loaded on first use and then kept, so the tests reset them to force a new load against the
 * services of the moment. For the device id a test plays several runs in a row, in which saved
 * secrets outlive the restart.
 */
#include "data/VelmorSettings.h"

#include "support/ErrorWatch.h"
#include "support/ScriptedDevice.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace velmor {
namespace {

using ConfigId = VelmorSettings::ConfigId;
using testing::HasSubstr;

// Resets the settings on both sides of a test, so that nothing cached leaks in or out. The member
// is built before the constructor body and destroyed after the destructor body, so the services
// exist during both resets.
class Settings : public testing::Test {
protected:
    Settings() { VelmorSettings::Reset(); }
    ~Settings() override { VelmorSettings::Reset(); }

    // Plays the next start of the game and returns its device id. The reset must come before
    // DeviceID, or the id kept from the previous run would be returned. The device facts are set
    // after the restart and before that call.
    std::string DeviceIdOfNextRun(std::string secureId = {}, std::string address = {})
    {
        services.Restart();
        VelmorSettings::Reset();
        services.Device().Id = std::move(secureId);
        services.Device().Address = std::move(address);
        return VelmorSettings::DeviceID();
    }

    TestServices services;
};

TEST_F(Settings, TheSampleOffersTheSandboxAndHoldsNoAccount)
{
    EXPECT_THAT(VelmorSettings::ConfigServers(), testing::ElementsAre(ConfigId::Local));
    EXPECT_THAT(VelmorSettings::ConfigLanguagues(), testing::ElementsAre(UILanguage::VN, UILanguage::EN));
    EXPECT_FALSE(VelmorSettings::IsMultiServers());
    EXPECT_FALSE(VelmorSettings::CheatEnable());
    EXPECT_EQ(VelmorSettings::GetLanguageName(1), "English");
    // An id that the settings do not hold gives null, not an error.
    EXPECT_EQ(VelmorSettings::GetConfigInfo(ConfigId::VN), nullptr);

    const auto* local = VelmorSettings::GetConfigInfo(ConfigId::Local);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GameIP, "127.0.0.1");
    EXPECT_EQ(local->Email + local->Password, "");
}

TEST(SettingsResource, AMissingOrMalformedOneIsReportedAndReadsAsEmpty)
{
    // The empty string stands for no file at all. The other document has a valid server list but a
    // framerate of the wrong type, and still none of it may be used.
    for (const char* json : {"", R"({"m_configIds": ["Local"], "m_targetFramerate": "fast"})"}) {
        const TempFolder share;
        std::filesystem::create_directories(share.Path("resources"));
        if (*json)
            std::ofstream(share.Path("resources/VelmorSettings.json")) << json;
        TestServices services(share.Path());
        VelmorSettings::Reset();
        // The watch has to exist before the first access below, since that is when the resource is
        // loaded and the error raised. Exactly one error is expected.
        ErrorWatch errors;
        EXPECT_THAT(VelmorSettings::ConfigServers(), testing::IsEmpty());
        EXPECT_THAT(errors.Take(), testing::ElementsAre(HasSubstr("VelmorSettings"))) << json;
    }
    // This test does not use the fixture, so it has to drop the empty settings itself.
    VelmorSettings::Reset();
}

TEST_F(Settings, TheVersionIsTheStoreBuildsOnceRefreshed)
{
    VelmorSettings::Instance() = VelmorSettings::Parse(
        R"({"m_verRevision": 4, "m_MultiAppConfig": {"VerMajor": 1, "VerMinor": 2, "VerBuild": 3}})");
    // Copies the version numbers of the app config into the settings; the revision comes from the
    // settings themselves.
    VelmorSettings::RefreshAppConfig();
    EXPECT_EQ(VelmorSettings::BuildVersion(), "1.2.3 - rev: 4");
}

TEST_F(Settings, ABadValueIsNamedAndAPasswordIsNeverQuoted)
{
    // Returns an empty string when the document is accepted, so the substring checks below fail in
    // that case too.
    const auto errorOf = [](const char* json) -> std::string {
        try {
            VelmorSettings::ParseServerConfig(json);
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    };
    EXPECT_THAT(errorOf(R"({"GamePort": 70000})"), HasSubstr("GamePort"));
    EXPECT_THAT(errorOf(R"({"GameIP": 5})"), HasSubstr("GameIP"));
    // The string is not closed, so parsing fails inside the password. The message may say that the
    // document is malformed but must not repeat its content.
    EXPECT_THAT(errorOf(R"({"Password": "hunter2)"),
                testing::AllOf(HasSubstr("malformed"), testing::Not(HasSubstr("hunter2"))));
    EXPECT_ANY_THROW(VelmorSettings::Parse(R"({"m_configIds": ["Moon"]})"));
}

TEST_F(Settings, TheDeviceIdIsTheDigestOfADeviceFactUnlessOverridden)
{
    const std::string digestOfAbc = "900150983cd24fb0d6963f7d28e17f72";
    // The secure id wins over the address. When it is empty the address is used without its
    // colons, so "a:b:c" gives the same digest as "abc".
    EXPECT_EQ(DeviceIdOfNextRun("abc", "00:11"), digestOfAbc);
    EXPECT_EQ(DeviceIdOfNextRun("", "a:b:c"), digestOfAbc);
    VelmorSettings::SetDeviceID("chosen");
    EXPECT_EQ(VelmorSettings::DeviceID(), "chosen");
}

TEST_F(Settings, ADeviceWithoutFactsKeepsASecretIdOfItsOwn)
{
    const std::string id = DeviceIdOfNextRun();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(services.SavedSecrets().Document, HasSubstr(id));
    EXPECT_EQ(DeviceIdOfNextRun(), id);
    // An id that was saved once stays in force even if the device later reports an address;
    // otherwise the player's id would change between runs.
    EXPECT_EQ(DeviceIdOfNextRun("", "aa:bb:cc:dd:ee:ff"), id);

    // Without the saved document nothing ties the next run to the old id, so a new one is made.
    services.SavedSecrets().Document.clear();
    EXPECT_NE(DeviceIdOfNextRun(), id);
}

} // namespace

} // namespace velmor
