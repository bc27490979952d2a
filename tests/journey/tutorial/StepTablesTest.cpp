/*
 * Checks the tutorial and guide tables in three stages, from cheap to slow. The first reads rows
 * alone: it follows each chain, compares two languages and works out where a closed game would
 * resume. The second enters the home, builds each screen a row names and looks for a control where
 * the row points. The third plays a new role through the chains by tapping the overlay, and judges
 * the result by the save messages the server received. The stages share the chain walk, the end
 * marker and the rule for which column names a step's screen.
 */
#include "base/Format.h"
#include "data/tables/guide/NewBieQuestStepInfo.h"
#include "data/tables/guide/TutorialStepInfo.h"
#include "data/tables/quests/ChapterQuestInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "engine/widgets/Slider.h"
#include "features/heroes/OpenHeroTargets.h"
#include "features/home/OpenHomeTargets.h"
#include "features/home/castles/CastleUI.h"
#include "sandbox/world/StartingKingdom.h"
#include "shell/tutorial/ClickTargets.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "support/SampleRealm.h"
#include "support/ui/Journey.h"
#include "ui_common/heroes/HeroSelectList.h"
#include "ui_common/tutorial/ClickHook.h"
#include "ui_common/tutorial/TutorialClickUI.h"

#include <functional>
#include <map>
#include <set>

namespace velmor {
namespace {

// Stands for the end in two places: as a row's NextStep, where it names no row and stops the walk,
// and as a saved step, where it says that the tutorial is over.
constexpr int Finished = 1000;
constexpr int MainTutorial = 1;
// Each number is both the id of a chain's first step and the id that the context saves carry. The
// tests pick them by position, so a change of order here also changes which taps open which
// tutorial.
constexpr int ContextTutorials[] = {20, 26, 36, 45, 101};
constexpr int Talk = 0;

std::string ScreenOf(const TutorialStepInfo& step)
{
    // A talk keeps its words in StrParam, so its screen can only come from WaitForUI. For a click,
    // StrParam is the screen itself and WaitForUI must be empty, which the chain test checks.
    return step.Type == Talk ? step.WaitForUI : step.StrParam;
}

/// The steps from `first` along `NextStep`, up to the end.
std::vector<int> Walk(int first)
{
    std::vector<int> steps;
    // Rows 1 to 2 to 5 to 1000 give {1, 2, 5}; the end marker is never part of the result. A first
    // step without a row gives an empty list and a failure, so callers that need a step must check
    // for that.
    for (int step = first; step != Finished;) {
        const TutorialStepInfo* info = TutorialStepInfo::Find(step);
        if (!info) {
            ADD_FAILURE() << "step " << step << " has no row, after " << first;
            break;
        }
        // Without this a chain that loops would never reach the end marker and the test would
        // hang. The steps found so far are still returned.
        if (std::ranges::find(steps, step) != steps.end()) {
            ADD_FAILURE() << "the chain of " << first << " comes back to " << step;
            break;
        }
        steps.push_back(step);
        step = info->NextStep;
    }
    return steps;
}

/// Only whole colour runs, "<color=#RRGGBB>word</color>", each around plain words.
bool HasOnlyColourRuns(std::string_view text)
{
    constexpr std::string_view Open = "<color=#", Close = "</color>";
    constexpr std::size_t HexDigits = 6;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at)) {
        // In "<color=#FF0000>hi</color>" the opening is 8 characters and the digits 6, so the word
        // starts at 15 and its '>' is at 14. The next '<' is at 17, and the search goes on from
        // 25, past the closing tag.
        const std::size_t word = at + Open.size() + HexDigits + 1;
        // The size test must come before the index, or a text cut off inside its tag would be read
        // past its end.
        if (text.substr(at, Open.size()) != Open || word > text.size() || text[word - 1] != '>')
            return false;
        const std::size_t end = text.find('<', word);
        // The next '<' after the word has to begin the closing tag, so a run nested in another
        // fails, and so does a run around no words.
        if (end == text.npos || text.substr(end, Close.size()) != Close || end == word)
            return false;
        at = end + Close.size();
    }
    return text.find('>') == text.npos || text.rfind('>') < text.rfind(Close) + Close.size();
}

TEST(StepTables, EveryChainRunsToTheEndAndResumesFromItsOwnScreen)
{
    // Talks are read in the player's language; the screens a click names are not words.
    std::map<int, std::string> english;
    // English has to come first, as its pass fills the map that the second pass compares with. In
    // that pass a talk fails if its text is the same as the English one, and a click fails if its
    // screen name differs.
    for (const UILanguage language : {UILanguage::EN, UILanguage::VN}) {
        SampleRealm realm(language);
        for (const TutorialStepInfo& step : TutorialStepInfo::All()) {
            if (language == UILanguage::EN)
                english[step.id] = step.StrParam;
            else
                EXPECT_EQ(step.StrParam == english[step.id], step.Type != Talk) << step.id << ": " << step.StrParam;
        }
        // Maps each step to the first step of the chain that plays it. A step reached from two
        // chains is refused by the second emplace and fails, with the earlier chain in the
        // message.
        std::map<int, int> chainOf;
        for (const int first : {MainTutorial, ContextTutorials[0], ContextTutorials[1], ContextTutorials[2],
                                ContextTutorials[3], ContextTutorials[4]}) {
            const std::vector<int> chain = Walk(first);
            ASSERT_FALSE(chain.empty());
            // The screen where a resumed tutorial has to start: the home for the main one,
            // otherwise the screen of the chain's own first step.
            const std::string home = first == MainTutorial ? "HomeUI" : ScreenOf(TutorialStepInfo::Get(first));
            for (const int step : chain) {
                EXPECT_TRUE(chainOf.emplace(step, first).second) << step << " is also in " << chainOf[step];
                const TutorialStepInfo& info = TutorialStepInfo::Get(step);
                if (info.Type == Talk) {
                    EXPECT_EQ(info.StrParam.find("{0}") != std::string::npos, !info.IntParams.empty()) << step;
                    EXPECT_TRUE(HasOnlyColourRuns(info.StrParam)) << step << ": " << info.StrParam;
                } else {
                    EXPECT_TRUE(info.WaitForUI.empty()) << step;
                }
                // Only steps that are marked, and the last step of a chain, have their replay
                // checked.
                if (info.Marked == 0 && info.NextStep != Finished)
                    continue;
                // Replayed as the next login finds it: from the home, or for a screen's tutorial from that screen.
                std::vector<int> replay = info.ReplayParentSteps;
                // The parent steps come first, then the step itself: parents {3, 4} and replay
                // step 5 are played as 3, 4, 5. The list therefore has at least one entry and
                // front() is valid.
                replay.push_back(info.ReplayStep);
                ASSERT_TRUE(TutorialStepInfo::Find(replay.front())) << step;
                EXPECT_EQ(ScreenOf(TutorialStepInfo::Get(replay.front())), home) << step << " resumes elsewhere";
                for (std::size_t i = 0; i < replay.size(); ++i) {
                    // The lookup is guarded by contains because operator[] would add a missing
                    // step to the map and upset the row count below. A step not walked yet passes
                    // here and is caught by the next check.
                    EXPECT_EQ(chainOf.contains(replay[i]) ? chainOf[replay[i]] : first, first) << step;
                    EXPECT_NE(std::ranges::find(chain, replay[i]), chain.end())
                        << step << " replays " << replay[i] << ", which is not in its chain";
                    // A step that opens no screen leaves the next one on the same screen.
                    if (i > 0 && TutorialStepInfo::Get(replay[i - 1]).Type == Talk) {
                        EXPECT_EQ(ScreenOf(TutorialStepInfo::Get(replay[i])),
                                  ScreenOf(TutorialStepInfo::Get(replay[i - 1])))
                            << step;
                    }
                }
            }
        }
        // No step is counted twice, so equal sizes mean that the chains cover the whole table. A
        // row that nothing leads to leaves the map one short.
        EXPECT_EQ(static_cast<int>(chainOf.size()), TutorialStepInfo::Count()) << "rows that no chain plays";

        std::set<int> guided;
        for (const ChapterQuestInfo& quest : ChapterQuestInfo::All()) {
            EXPECT_FALSE(quest.Steps.empty()) << quest.id << " has no guide";
            for (const int click : quest.Steps) {
                EXPECT_TRUE(NewBieQuestStepInfo::Find(click)) << quest.id << " names " << click;
                guided.insert(click);
            }
        }
        EXPECT_EQ(static_cast<int>(guided.size()), NewBieQuestStepInfo::Count()) << "guide clicks that no quest uses";
    }
}

/// Each screen that the rows name, as its layout makes it, beside the home that the role sees.
class StepTargets : public Journey {
protected:
    // Gives the same node each time a name is asked for, and an empty one if the screen can't be
    // found or made, which the callers test. The home is looked up live and stays out of the
    // cache.
    Node Screen(const std::string& name)
    {
        if (name == "HomeUI")
            return ui.Find("HomeUI");
        auto [at, added] = screens.try_emplace(name);
        if (added) {
            at->second = ui.GetScene().Instantiate("UI/" + name, ui.GetScene().Root(), /*active=*/false);
            // The castle makes its conquest field, which its tutorial points at, once a castle to conquer is chosen.
            if (name == "CastleUI" && Client().UserCastles().InProgressCastles().Count() > 0)
                at->second.Get<CastleUI>().Show(Client().UserCastles().InProgressCastles().begin()->first, {});
        }
        return at->second;
    }

    static bool IsKnown(TargetTable table, int kind)
    {
        constexpr int TutorialKinds = 9, GuideKinds = 20, GuideEnds = 5;
        // Kinds start at 1. Kind 10 is known to the guide only, while 5 is known to the tutorial
        // and refused for the guide.
        return kind >= 1 &&
               (table == TargetTable::Tutorial ? kind <= TutorialKinds : kind <= GuideKinds && kind != GuideEnds);
    }

    // The first parameter is the kind, and the rest depend on it. A failed ASSERT leaves only this
    // method, so the test still goes on to the remaining rows. Kinds that break out of the switch
    // have their target tapped for a control at the end; the others return after a check of their
    // own.
    void ExpectTarget(const std::string& name, const IntArray& params, TargetTable table, int id)
    {
        SCOPED_TRACE(Format("{0} {1} on {2}", table == TargetTable::Tutorial ? "step" : "guide click", id, name));
        const Node screen = Screen(name);
        ASSERT_TRUE(screen);
        const Weak<TutorialClickUI> clickUI = FindTutorialClickUI(screen);
        ASSERT_TRUE(clickUI) << "no click targets";
        ASSERT_FALSE(params.empty());
        const int kind = params[0];
        ASSERT_TRUE(IsKnown(table, kind)) << kind;

        Node target;
        switch (kind) {
        case 1: {
            const std::vector<Node> regions = clickUI->RegionRects();
            ASSERT_GE(params.size(), 2u);
            // The second parameter counts regions from zero: with three regions, 2 is the last and
            // 3 fails.
            ASSERT_LT(params[1], static_cast<int>(regions.size()));
            target = regions.at(static_cast<std::size_t>(params[1]));
            break;
        }
        case 2:
        case 7:
        case 18:
            // Needs a signed-in role, since the role's own kingdom goes into the choice of target.
            target = ResolveClickTarget(screen, *clickUI, params, table, Client().KingdomInfo()->id).Target;
            break;
        case 3:
        case 16:
        case 19:
        case 20:
            EXPECT_TRUE(clickUI->HeroSelectList() && clickUI->HeroSelectList().Find<HeroSelectList>());
            return;
        case 4:
            EXPECT_TRUE(Slider::Matches(clickUI->Slider()));
            return;
        case 8:
        case 13:
            EXPECT_TRUE(HasHeroList(screen));
            return;
        case 10:
            target = CastleActiveTroop(screen);
            break;
        case 11:
            ExpectKingdomsResearch(clickUI->KingdomMainSoldierResearchCells());
            return;
        case 12:
            ExpectKingdomsRecruitRows(clickUI->KingdomRecruitMainSoldiers());
            return;
        default:
            // The formation map and the pickers' cells come with the screen's data; the journeys tap them.
            return;
        }
        ExpectTakesTaps(target);
    }

    /// Each kingdom's entry trains the soldiers it favours. The cells are made when their tree shows, which the guide's
    /// journey does.
    static void ExpectKingdomsResearch(const std::vector<int>& cells)
    {
        ASSERT_EQ(static_cast<int>(cells.size()), KingdomInfo::Count()) << "one a kingdom";
        for (const KingdomInfo& kingdom : KingdomInfo::All()) {
            // Cells are ordered by kingdom id, which counts from 1, so kingdom 3 reads cells[2].
            // The cell leads to a research by its first child, and the second value of that
            // research's effect must be the kingdom's first favoured soldier.
            const ResearchPosInfo* research = ResearchPosInfo::Find(cells.at(static_cast<std::size_t>(kingdom.id - 1)));
            ASSERT_TRUE(research && !research->Child.empty()) << kingdom.Name;
            EXPECT_EQ(ResearchInfo::Get(research->Child.front()).Effect.at(1), kingdom.SoldierBonus.at(0))
                << kingdom.Name << " is shown " << research->Name;
        }
    }

    static void ExpectKingdomsRecruitRows(const std::vector<Node>& rows)
    {
        ASSERT_EQ(static_cast<int>(rows.size()), KingdomInfo::Count()) << "one a kingdom";
        for (const KingdomInfo& kingdom : KingdomInfo::All()) {
            const Node& row = rows.at(static_cast<std::size_t>(kingdom.id - 1));
            ExpectTakesTaps(row);
            Node cell = row;
            // The row may lie deeper than the cell that carries the soldier type, so this climbs
            // to the nearest ancestor that has it. Running out of parents ends the loop with an
            // empty node, which the next check reports.
            while (cell && !cell.HasProperty("soldierType"))
                cell = cell.Parent();
            ASSERT_TRUE(cell) << kingdom.Name;
            EXPECT_EQ(cell.Property<int>("soldierType"), kingdom.SoldierBonus.at(0)) << kingdom.Name;
        }
    }

    static void ExpectTakesTaps(const Node& target)
    {
        ASSERT_TRUE(target) << "names nothing";
        ClickHook hook;
        EXPECT_NE(hook.Attach(target, {}, /*requireClickable=*/false), ClickHook::Control::None)
            << "carries no button, tap area or toggle";
    }

    std::map<std::string, Node> screens;
};

// The home must be entered first, because both the home screen and the client's kingdom are read
// from it. A talk has no target, so it only has to name a screen that can be made, if it names
// one.
TEST_F(StepTargets, EveryStepAndGuideClickPointsAtAControlOfItsScreen)
{
    EnterHome();
    for (const TutorialStepInfo& step : TutorialStepInfo::All()) {
        if (step.Type != Talk) {
            ExpectTarget(step.StrParam, step.IntParams, TargetTable::Tutorial, step.id);
        } else if (!step.WaitForUI.empty()) {
            EXPECT_TRUE(Screen(step.WaitForUI)) << step.id;
        }
    }
    for (const NewBieQuestStepInfo& click : NewBieQuestStepInfo::All())
        ExpectTarget(click.StrParam, click.IntParams, TargetTable::Guide, click.id);
}

/// A new role that plays the rows as a player does: a tap on each talk, and on each highlight at its centre, through
/// the tutorial's blocker.
class StepsPlayed : public Journey {
protected:
    /// Until `done`, or until only the skip is left.
    void Play(const std::function<bool()>& done)
    {
        // A bound on the rounds, so a tutorial that stops advancing fails instead of hanging. At
        // half a second each, 200 rounds wait at least 100 seconds.
        constexpr int MostActions = 200;
        for (int action = 0; action < MostActions && !done(); ++action) {
            ui.Wait(0.5);
            ASSERT_FALSE(ui.Shows("TutorialStepUI/buttonSkipClickStep")) << "a step gave up after " << Saved();
            if (ui.Shows("TutorialStepUI/objGroupTalk")) {
                ui.Tap("TutorialStepUI/buttonTalk");
                ui.Wait(0.1);
                // The second tap goes out only while a talk is still up, as the first may already
                // have closed it.
                if (ui.Shows("TutorialStepUI/objGroupTalk"))
                    ui.Tap("TutorialStepUI/buttonTalk");
            } else if (ui.Shows("TutorialStepUI/objGroupTouch")) {
                ui.TapAt(ui.Find("TutorialStepUI/touchSpot").ScreenRect().Center());
            }
        }
        // Asked once more after the loop, so an end reached by the very last action counts. This
        // means `done` must give the same answer when called again.
        ASSERT_TRUE(done()) << "no end after " << Saved();
    }

    std::string Saved()
    {
        // For failure messages: main saves 5 and 1000 and tutorial 20 at its end read "saves 5
        // 1000 20:1000". Main saves are listed before context ones, whatever order they arrived
        // in.
        std::string saved;
        for (const MsgDecode& save : server.Received(Command::SaveTutorialStep))
            saved += Format(" {0}", save.getInt(0));
        for (const MsgDecode& save : server.Received(Command::SaveContextTutorial))
            saved += Format(" {0}:{1}", save.getInt(0), save.getInt(1));
        return "saves" + saved;
    }

    bool SavedAsFinished(Command command, int field)
    {
        const std::vector<MsgDecode> saves = server.Received(command);
        // Only the latest save counts, and no save at all is not finished. `field` is the position
        // of the step in the message: 0 for the main tutorial, as a context save has its tutorial
        // there and its step at 1.
        return !saves.empty() && saves.back().getInt(field) == Finished;
    }
};

TEST_F(StepsPlayed, ANewRolePlaysTheMainTutorialToItsEndAndEachScreenItsOwn)
{
    EnterHome();
    Edit([](sandbox::Role& role) { sandbox::BeginTutorial(role); });
    // The role is changed on the server's side, so the game has to start again to sign in with its
    // tutorial unplayed.
    Restart();
    ResumeToHome();
    Play([this] { return SavedAsFinished(Command::SaveTutorialStep, 0); });
    std::vector<int> checkpoints;
    for (const int step : Walk(MainTutorial)) {
        if (TutorialStepInfo::Get(step).Marked > 0)
            checkpoints.push_back(step);
    }
    checkpoints.push_back(Finished);
    std::vector<int> saved;
    for (const MsgDecode& save : server.Received(Command::SaveTutorialStep))
        saved.push_back(save.getInt(0));
    // Compares the whole list, so a checkpoint that is skipped, repeated or saved out of order
    // fails. Marked steps 3 and 7 would expect {3, 7, 1000}.
    EXPECT_EQ(saved, checkpoints);
    ui.WaitFor("TutorialTestUI/buttonIntroGiveUp");
    ui.Tap("TutorialTestUI/buttonIntroGiveUp");
    TapToLeave("TutorialTestUI", "buttonGiveUp");

    // Each screen's own, opened from the home as a player would.
    const std::pair<int, std::vector<std::string>> openings[] = {
        {ContextTutorials[0],
         {Format("HomeUI/castle{0}", CastleInfo::Get(Client().KingdomInfo()->Capital).Type),
          "CastleBuildingsDetail/plot4"}},
        {ContextTutorials[1], {"CastleBuildingsDetail/plot5"}},
        {ContextTutorials[2], {"CastleBuildingsDetail/plot3"}},
        {ContextTutorials[3], {"CastleBuildingsDetail/plot2"}},
    };
    // The order matters: the first entry goes from the home into the castle, and the later ones
    // tap plots of the castle that is still open.
    for (const auto& [tutorial, taps] : openings) {
        SCOPED_TRACE(tutorial);
        for (const std::string& tap : taps) {
            ui.Tap(tap);
            if (tap.starts_with("HomeUI"))
                WaitForState(GameState::Castle);
        }
        // The tutorial's id is compared too, because the last save is still the previous
        // tutorial's end when the next one opens. Looking for 1000 alone would stop at once,
        // before a single step was played.
        Play([&, tutorial = tutorial] {
            const std::vector<MsgDecode> saves = server.Received(Command::SaveContextTutorial);
            return !saves.empty() && saves.back().getInt(0) == tutorial && saves.back().getInt(1) == Finished;
        });
        ui.Wait(1);
        TapToLeave("BuildingUI");
    }
    // The last tutorial opens from a button on the home, so the castle has to be left first.
    TapToLeave("CastleUI");
    WaitForState(GameState::Home);
    ui.Tap("HomeUI/buttonSystem");
    Play([this] {
        const std::vector<MsgDecode> saves = server.Received(Command::SaveContextTutorial);
        return saves.back().getInt(0) == ContextTutorials[4] && saves.back().getInt(1) == Finished;
    });
    EXPECT_EQ(Client().IndexModel().TutorialStep(), Finished) << "a screen's tutorial keeps apart";
}

} // namespace
} // namespace velmor
