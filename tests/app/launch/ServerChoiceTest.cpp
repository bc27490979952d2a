/*
 * Tests how a JSON override file in the shared folder changes the configuration of the chosen
 * server. Each test goes through Patch, which writes the file, selects a server and returns the
 * configuration that results. The settings, the device id and the time zone shift are global
 * state, so the fixture sets them up afresh and puts them back afterwards.
 */
#include "app/launch/ServerChoice.h"

#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using ConfigId = VelmorSettings::ConfigId;

class ServerChoiceTest : public testing::Test {
protected:
    ServerChoiceTest()
    {
        share.Write("resources/VelmorSettings.json", "{}");
        VelmorSettings::Reset();
        const ServerChoice::ServerConfig own{
            .GameIP = "game", .GamePort = 1, .ChatIP = "chat", .ChatPort = 2, .NewsURL = "news", .TimeZoneShift = 7};
        // Dev and VN get the same values, so a difference between their results can only come from
        // how the override file is treated.
        VelmorSettings::Instance().ServerConfigs = {{ConfigId::Dev, own}, {ConfigId::VN, own}};
    }

    ~ServerChoiceTest() override
    {
        VelmorSettings::Reset();
        Locale::SetTimeZoneShiftSeconds(0);
    }

    // The file is written before Select and ResetGateConfigs, so whichever of them reads it finds
    // the new text.
    ServerChoice::ServerConfig Patch(ConfigId server, std::string_view overrideFile)
    {
        share.Write("streaming/custom-server.json", overrideFile);
        choice.Select(server);
        choice.ResetGateConfigs();
        return choice.ServerConfigInfo();
    }

    // Members are built in this order: the folder must exist before the services take its path.
    TempFolder share;
    TestServices services{share.Path()};
    ServerChoice choice;
};

TEST_F(ServerChoiceTest, TheOverrideFileReplacesOnlyWhatItNames)
{
    auto config =
        Patch(ConfigId::Dev, R"({"GamePort": 9, "ChatIP": "other", "ChatPort": 8, "PurchaseInfoURL": "packs"})");
    // GamePort 9 comes without a GameIP and is not taken, while ChatPort 8 comes with its ChatIP
    // and is.
    EXPECT_EQ(config.GamePort, 1);
    EXPECT_EQ(config.ChatPort, 8);
    EXPECT_EQ(config.PurchaseInfoURL, "packs");
    EXPECT_EQ(config.NewsURL, "news");
    // The shift is configured in hours and applied in seconds: 7 becomes 25200.
    EXPECT_EQ(Locale::TimeZoneShiftSeconds(), 7 * 3600);

    // IsDisable turns off the address but not the login: ChatIP stays "chat" and the password
    // still arrives.
    config = Patch(ConfigId::Dev, R"({"IsDisable": true, "ChatIP": "other", "Email": "a@b", "Password": "p"})");
    EXPECT_EQ(config.ChatIP, "chat");
    EXPECT_EQ(config.Password, "p");

    // The text breaks off after a complete Email, and even that value must not be used.
    EXPECT_EQ(Patch(ConfigId::Dev, R"({"Email": "a@b", )").Email, "");
}

TEST_F(ServerChoiceTest, NothingOfTheOverrideFileReachesThePublicServer)
{
    const std::string ownId = VelmorSettings::DeviceID();
    const std::string_view file = R"({"GameIP": "other", "DeviceId": "borrowed"})";
    Patch(ConfigId::Dev, file);
    // Applied twice, so that the second pass cannot mistake the borrowed id for the device's own
    // and restore the wrong one later.
    Patch(ConfigId::Dev, file);
    EXPECT_EQ(VelmorSettings::DeviceID(), "borrowed");

    EXPECT_EQ(Patch(ConfigId::VN, file).GameIP, "game");
    EXPECT_EQ(VelmorSettings::DeviceID(), ownId);
}

TEST_F(ServerChoiceTest, NeitherTheOverrideFileNorItsDeviceIdIsLogged)
{
    const bool wasLogging = Log::IsEnabled();
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    Patch(ConfigId::Dev, R"({"DeviceId": "secret-id", "Email": "a@b", "Password": "secret-password"})");
    // This JSON lacks its closing quote, which checks that the report of a parse failure does not
    // quote the text.
    Patch(ConfigId::Dev, R"({"Email": "a@b", "Password": "secret-password)");
    const std::string written = testing::internal::GetCapturedStderr();
    Log::SetEnabled(wasLogging);

    // Proves that something was logged at all; on empty output the next check would pass without
    // meaning.
    EXPECT_THAT(written, testing::HasSubstr(ServerChoice::OverrideFile));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("secret")));
}

} // namespace
} // namespace velmor
