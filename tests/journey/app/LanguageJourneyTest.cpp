/*
 * Checks that the texts on screen follow the chosen language. Tour walks the same screens once in
 * English and once in Vietnamese and collects their plain words; a word found in both sets was not
 * translated, unless it is a name. The choice must also survive a restart, and the kingdoms'
 * descriptions are checked separately.
 */
#include "app/account/AccountActions.h"
#include "app/guide/GameGuideUI.h"
#include "base/Strings.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "support/ui/Journey.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <gmock/gmock.h>

#include <set>

namespace velmor {
namespace {

class LanguageJourney : public Journey {
protected:
    using Words = std::set<std::string>;

    /// Goes from the login screen into the game and out again. Returns the words of more than three plain letters.
    Words Tour(const std::string& language)
    {
        Words words;
        const auto read = [&](const std::string& screen) {
            ui.WaitFor(screen);
            ui.ShotWhenStill("app/" + language + "/" + screen);
            // Keeps words of plain letters only, so "Lv.9" is dropped, as are words with accented
            // letters. The cast to unsigned char is needed because std::isalpha is undefined for
            // negative values.
            for (const std::string& word : Split(ui.Read(screen), " "))
                if (word.size() > 3 && std::ranges::all_of(word, [](unsigned char c) { return std::isalpha(c); }))
                    words.insert(word);
        };
        const auto readAndClose = [&](const std::string& dialog) {
            read(dialog);
            ui.PressBack();
            ui.WaitUntilGone(dialog);
        };

        read("StartUI");
        read("LoginUI");
        ui.Tap("StartUI/buttonPolicy");
        readAndClose("MessageUI");
        // Back on the login screen asks whether to leave the game; readAndClose then declines with
        // a second back.
        ui.PressBack();
        readAndClose("exitGameUI");
        ui.Tap("LoginUI/buttonPlay");
        read("RoleLoadUI");
        ResumeToHome();

        OpenDialog<GameGuideUI>("UI/GameGuideUI");
        readAndClose("GameGuideUI");
        AccountActions::LinkGoogle();
        readAndClose("RegisterFBUI");
        GameUI::Instance().ShowGiftRewards({{RewardKind::Resource, ResourceType::Gold, 5}, {RewardKind::Gem, 5, 1}});
        readAndClose("GiftCodeRewardsUI");
        // Cutting the link is what brings up netErrorUI. Its confirm reconnects, and the loading
        // must end before the tour logs out.
        server.DropLinks();
        read("netErrorUI");
        ui.Tap("netErrorUI/buttonConfirm");
        ui.WaitUntilGone("LoadingUI");
        LogOut();
        return words;
    }

    void LogOut()
    {
        AccountActions::LogOut();
        WaitForState(GameState::Login);
    }
};

TEST_F(LanguageJourney, EveryVisibleTextFollowsAChangeOfLanguage)
{
    // Entering the home first gives the account a role, so that both tours meet RoleLoadUI and not
    // the choice of a kingdom.
    EnterHome();
    LogOut();
    const Words english = Tour("en");

    ui.Tap("StartUI/buttonLanguage");
    ui.Shot("app/language");
    ui.Tap("'Tiếng Việt'");
    WaitForState(GameState::Login);
    ui.WaitUntilGone("LoadingUI");
    EXPECT_EQ(ui.Read("StartUI/buttonLanguage"), "TIẾNG VIỆT");

    Words unchanged;
    // set_intersection needs both ranges sorted, which std::set provides.
    std::ranges::set_intersection(english, Tour("vi"), std::inserter(unchanged, unchanged.end()));
    // Names may stay the same in both languages. A further word here means a text that did not
    // follow the change.
    EXPECT_THAT(unchanged, testing::UnorderedElementsAre("VELMOR", "Facebook", "Google", "Heron"));

    Restart();
    ui.WaitFor("LoginUI");
    EXPECT_EQ(ui.Read("LoginUI/buttonPlay"), "Chơi Ngay");
}

TEST_F(LanguageJourney, TheKingdomsAreDescribedInVietnamese)
{
    SetLanguage(UILanguage::VN);
    LaunchToLogin();
    ui.Tap("LoginUI/buttonPlay");
    ui.WaitFor("CreateRoleUI");
    ui.Shot("app/kingdom-vi");
    EXPECT_TRUE(ui.ShowsText("sản lượng"));
}

} // namespace
} // namespace velmor
