#include "base/Format.h"
#include "data/tables/guide/NewBieQuestStepInfo.h"
#include "data/tables/quests/ChapterQuestInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "engine/Widgets.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/quests/QuestAction.h"
#include "support/TableRows.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"

#include <functional>

namespace velmor {
namespace {

using sandbox::Role;

constexpr int Capital = 1;
enum Place { AnyCastle = 0, InCapital = 1, NearestCastle = 2, BorderCastle = 3 };

class NewbieGuideJourney : public Journey {
protected:
    bool Playing() { return Flow().IsPlayingNewbieGuide(); }

    std::map<int, sandbox::Building> startingTown;
    bool QuestBoxesShown() { return ui.Shows("suggestMainQuest") && ui.Shows("groupDailyQuest"); }

    /// Makes the quest the chapter's only one, and not done: a building a level short, a deed not yet done, a castle
    /// not yet taken.
    void OfferQuest(int questId)
    {
        Edit([this, questId](Role& role) {
            const QuestInfo& quest = QuestInfo::Get(questId);
            // Each quest starts from the same town: an earlier guide's upgrade still runs.
            std::map<int, sandbox::Building>& town = role.GetCastle(KingdomInfo::Get(role.Kingdom).Capital).Buildings;
            if (startingTown.empty())
                startingTown = town;
            town = startingTown;
            role.Chapter = quest.Line;
            for (auto& [group, offered] : role.Quests[quest.Line])
                offered = 0;
            role.Quests[quest.Line][quest.Group] = questId;
            const int place = quest.Params.size() > 1 ? quest.Params[1] : AnyCastle;
            const KingdomInfo& kingdom = KingdomInfo::Get(role.Kingdom);
            if (sandbox::Deed{quest.Action} == sandbox::Deed::Build) {
                sandbox::Building& building = role.GetBuilding(kingdom.Capital, quest.Params[0]);
                building.Level = quest.Need - 1;
                building.UpgradeEndsAt = 0;
            } else if (sandbox::Deed{quest.Action} == sandbox::Deed::Conquer) {
                sandbox::ReleaseCastle(role, place == BorderCastle ? kingdom.TutorCastle2 : kingdom.TutorCastle);
            } else {
                role.Deeds.erase(quest.Action);
            }
        });
        ASSERT_TRUE(Client().GetCurrentNewbieQuest());
        ASSERT_EQ(Client().GetCurrentNewbieQuest()->QuestId(), questId);
    }

    void StartGuide()
    {
        ui.Tap("suggestMainQuest/buttonQuest");
        ASSERT_TRUE(Playing());
    }

    /// The highlight's middle, once the guide marks a target.
    Vector2 WaitForMark()
    {
        ui.WaitUntil([this] { return !Playing() || ui.Shows("NewbieStepUI/touchSpot"); }, "a marked target");
        if (!Playing())
            return {};
        // A dialog that slides in carries its target, and the highlight, along.
        Rect last = ui.WaitFor("NewbieStepUI/touchSpot").ScreenRect();
        for (int still = 0; still < 3 && Playing() && ui.Shows("NewbieStepUI/touchSpot");) {
            ui.Step();
            const Rect now = ui.Find("NewbieStepUI/touchSpot").ScreenRect();
            still = now == last ? still + 1 : 0;
            last = now;
        }
        if (ui.Shows("NewbieStepUI/transArrowSlider"))
            return last.Center();
        // And its dialog takes taps only once it has arrived.
        const auto reachable = [this, centre = last.Center()] {
            return std::ranges::any_of(ui.Controls(), [centre](const Node& control) {
                const Rect rect = control.ScreenRect();
                return centre.x >= rect.origin.x && centre.x <= rect.origin.x + rect.size.x &&
                       centre.y >= rect.origin.y && centre.y <= rect.origin.y + rect.size.y;
            });
        };
        ui.WaitUntil([&] { return !Playing() || reachable(); }, "the marked control taking taps");
        return last.Center();
    }

    /// Uses the marked control as a player would: a tap, or a slider dragged to its end.
    void UseMark()
    {
        const Vector2 centre = WaitForMark();
        if (!Playing())
            return;
        if (ui.Shows("NewbieStepUI/transArrowSlider")) {
            // From wherever it stands, down and then to its end.
            const float halfWidth = ui.Find("NewbieStepUI/touchSpot").Size().x / 2;
            ui.Drag(centre, centre - Vector2{halfWidth + 40, 0});
            ui.Drag(centre - Vector2{halfWidth + 40, 0}, centre + Vector2{halfWidth + 40, 0});
        } else {
            ui.TapAt(centre);
        }
        ui.Step(2);
    }
};

/// Every chapter quest that has a guide, in the order the chapters come.
std::vector<int> GuidedQuests()
{
    std::vector<int> guided;
    for (const ChapterQuestInfo& quest : ChapterQuestInfo::All())
        if (!quest.Steps.empty())
            guided.push_back(quest.id);
    return guided;
}

TEST_F(NewbieGuideJourney, EachChapterQuestsGuideRunsToItsEnd)
{
    EnterHome();
    const std::vector<int> quests = GuidedQuests();
    ASSERT_FALSE(quests.empty());
    for (const int questId : quests) {
        SCOPED_TRACE(questId);
        OfferQuest(questId);
        // A castle lost again reaches the client with the role's next load.
        Restart();
        ResumeToHome();
        ASSERT_TRUE(ui.Shows("suggestMainQuest/objPlayHelp"));
        StartGuide();
        EXPECT_FALSE(ui.Shows("suggestMainQuest"));
        EXPECT_FALSE(ui.Shows("groupDailyQuest"));
        const size_t clicks = ChapterQuestInfo::Get(questId).Steps.size();
        for (size_t click = 0; click < clicks; ++click) {
            // A click that finds nothing would end the guide early.
            ASSERT_TRUE(Playing()) << "ended before click " << click;
            UseMark();
        }
        EXPECT_FALSE(Playing()) << "the guide ends after its last click";
    }
}

TEST_F(NewbieGuideJourney, APressBesideTheTargetEndsTheGuideOnlyAfterHalfASecond)
{
    EnterHome();
    const int questId = GuidedQuests().front();
    OfferQuest(questId);
    StartGuide();
    const Vector2 mark = WaitForMark();
    ui.Shot("tutorial/guide-home");
    // Far from the capital's unit, on the open map.
    const Vector2 beside = mark + Vector2{0, mark.y > 360 ? -220.0f : 220.0f};
    ui.TapAt(beside);
    EXPECT_TRUE(Playing()) << "within half a second of the marking";
    ui.Wait(0.6);
    ui.TapAt(beside);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(ui.Shows("NewbieStepUI/touchSpot"));
    ui.Step(2);
    EXPECT_TRUE(QuestBoxesShown());

    // Nothing is kept: it starts again at its first click.
    StartGuide();
    EXPECT_EQ(WaitForMark(), mark);
}

TEST_F(NewbieGuideJourney, AScreensTutorialEndsTheGuideAndTheQuestBoxesReturn)
{
    static constexpr int SettingsTutorial = 101;
    EnterHome();
    Edit([](Role& role) { role.ContextTutorials[SettingsTutorial] = 0; });
    OfferQuest(GuidedQuests().front());
    ASSERT_EQ(Client().GetContextTutorialStep(SettingsTutorial), 0);
    ASSERT_GT(Client().IndexModel().TutorialVersion(), 2000999);
    StartGuide();
    WaitForMark();
    Flow().CheckPlayContextTutorial(SettingsTutorial);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(ui.Shows("NewbieStepUI/touchSpot"));
    ui.Step(2);
    EXPECT_TRUE(QuestBoxesShown());
}

// A click that names nothing on its screen ends the guide, with the home's boxes back and every control usable.
TEST_F(NewbieGuideJourney, AClickThatNamesNothingEndsTheGuide)
{
    EnterHome();
    const int questId = GuidedQuests().front();
    const int secondClick = ChapterQuestInfo::Get(questId).Steps.at(1);
    const NewBieQuestStepInfo kept = NewBieQuestStepInfo::Get(secondClick);
    const std::vector<int> nothing[] = {{5}, {1, 99}, {14}, {42}};
    for (const std::vector<int>& params : nothing) {
        SCOPED_TRACE(testing::PrintToString(params));
        AddRow<NewBieQuestStepInfo>(secondClick, [&](NewBieQuestStepInfo& row) {
            row.StrParam = kept.StrParam;
            row.IntParams = params;
        });
        OfferQuest(questId);
        StartGuide();
        UseMark();
        ui.WaitUntil([this] { return !Playing(); }, "the guide's end");
        EXPECT_FALSE(ui.Shows("NewbieStepUI/touchSpot"));
        // The castle screen takes taps once it has opened.
        ui.Wait(1);
        TapToLeave("CastleUI");
        EXPECT_TRUE(QuestBoxesShown());
    }
    NewBieQuestStepInfo::Add(kept);
}

// What the server says of the quests while a guide plays: unknown chapters and quests, and a great many of them.
TEST_F(NewbieGuideJourney, NonsenseAboutTheQuestsFoolsNeitherTheGuideNorTheHome)
{
    static constexpr int Unknown = 987'654;
    const std::function<void(Role&)> nonsense[] = {
        [](Role& role) { role.Chapter = Unknown; },
        [](Role& role) {
            role.Quests[role.Chapter] = {{1, Unknown}};
        },
        [](Role& role) {
            for (int group = 1; group <= 5'000; ++group)
                role.Quests[role.Chapter][group] = Unknown + group;
        },
    };
    EnterHome();
    const int questId = GuidedQuests().front();
    for (const auto& change : nonsense) {
        OfferQuest(questId);
        StartGuide();
        const Vector2 mark = WaitForMark();
        Edit(change);
        ui.Step(5);
        // The marks stay on the control the guide had found, until a press beside it.
        ui.Wait(0.6);
        ui.TapAt(mark + Vector2{0, mark.y > 360 ? -220.0f : 220.0f});
        EXPECT_FALSE(Playing());
        EXPECT_FALSE(Flow().StartNewBieGuide()) << "no guide for a quest that the tables lack";
        ui.ExpectTidy("the home after the nonsense");
    }
}

TEST_F(NewbieGuideJourney, AQuestWithoutAGuideStartsNothing)
{
    EnterHome();
    const std::vector<int> guided = GuidedQuests();
    int unguided = 0;
    for (const ChapterQuestInfo& quest : ChapterQuestInfo::All())
        if (quest.Steps.empty() && !unguided)
            unguided = quest.id;
    if (unguided == 0)
        GTEST_SKIP() << "every chapter quest has a guide";
    OfferQuest(unguided);
    EXPECT_FALSE(ui.Shows("suggestMainQuest/objPlayHelp"));
    EXPECT_FALSE(Flow().StartNewBieGuide());
}

/// The guide's marks on the home, the castle and a dialog, in both languages and on each shape.
class NewbieGuideShapes : public NewbieGuideJourney, public testing::WithParamInterface<Display> {};

TEST_P(NewbieGuideShapes, TheMarksSitOnTheirTargets)
{
    ShowOn(GetParam());
    EnterHome();
    const int questId = GuidedQuests().front();
    OfferQuest(questId);
    StartGuide();
    for (const char* where : {"home", "castle", "dialog"}) {
        const Vector2 mark = WaitForMark();
        ui.ExpectTidy(where);
        ui.ShotWhenStill(Format("tutorial/guide-{0}-{1}", where, GetParam().Name));
        ui.TapAt(mark);
        ui.Step(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, NewbieGuideShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
