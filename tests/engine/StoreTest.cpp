/*
 * Checks what the preferences and the protected store keep on disk. Some tests restart
 * TestServices and read the values back; others place a FileStorage in a temporary folder and
 * damage, link or block the file beneath it.
 */
#include "engine/storage/FileStorage.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "engine/storage/ReadFile.h"
#include "support/ScriptedDevice.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmor {
namespace {

namespace fs = std::filesystem;

TEST(Store, ValuesSurviveARestartAndSecretsStayOutOfThePreferences)
{
    TestServices services;
    services->Preferences().SetInt("MusicOn", -7);
    services->Preferences().SetString("Words", "Lương\r\n\"thực\"");
    // Text that is not valid UTF-8 must not keep the other values from being saved.
    services->Preferences().SetString("NotUtf8", "a\xFF");
    services->Preferences().SetInt("Gone", 1);
    services->Preferences().Save();
    // Deleted after an explicit Save, so the key is already on disk and the deletion must be
    // written as well before the restart.
    services->Preferences().DeleteKey("Gone");
    services->ProtectedStore().SetString("Session", "token");
    services.Restart();

    const Preferences& preferences = services->Preferences();
    EXPECT_EQ(preferences.GetInt("MusicOn"), -7);
    EXPECT_EQ(preferences.GetString("Words"), "Lương\r\n\"thực\"");
    // A key that holds a text gives an int reader the fallback.
    EXPECT_EQ(preferences.GetInt("Words", 3), 3);
    EXPECT_FALSE(preferences.HasKey("Gone"));
    EXPECT_EQ(services->ProtectedStore().GetString("Session"), "token");
    EXPECT_EQ(services.SavedPreferences().Document.find("token"), std::string::npos);
}

TEST(Store, ADamagedFileReadsAsEmptyAndCanBeSavedAgain)
{
    const TempFolder folder;
    const auto file = std::make_shared<FileStorage>(folder.Path("preferences.json"));
    for (const char* damaged : {"", "{\"A\": 1, \"B", "[1]", "\xFF\xFE", "{\"A\": [1]}"}) {
        folder.Write("preferences.json", damaged);
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("A")) << damaged;
        preferences.SetInt("A", 2);
        EXPECT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences(file).GetInt("A"), 2);
    }
}

TEST(Store, SavingReplacesTheFileWithAnOwnerOnlyOne)
{
    const TempFolder folder;
    folder.Write("store", "old");
    // The second link keeps the old file reachable. If Write changed the file in place, "before"
    // would read "new" too; that it still reads "old" shows a new file took the name.
    fs::create_hard_link(folder.Path("store"), folder.Path("before"));

    ASSERT_TRUE(FileStorage(folder.Path("store")).Write("new"));
    EXPECT_EQ(ReadFile(folder.Path("store")), "new");
    EXPECT_EQ(ReadFile(folder.Path("before")), "old");
    EXPECT_EQ(fs::status(folder.Path("store")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Store, AFailedSaveIsReportedAndTriedAgain)
{
    const TempFolder folder;
    // A plain file in place of the parent folder makes the write fail.
    folder.Write("profile", "a file where the folder should be");
    const auto file = std::make_shared<FileStorage>(folder.Path("profile/preferences.json"));
    Preferences preferences(file);
    preferences.SetInt("A", 1);
    EXPECT_FALSE(preferences.Save());

    fs::remove(folder.Path("profile"));
    // No value is set again: the failed Save must leave the change pending, and this one must
    // create the folder.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(file).GetInt("A"), 1);
}

} // namespace
} // namespace velmor
