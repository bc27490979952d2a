/*
 * Drives the tactic slots of one hero through the client's dialogs and compares three things after
 * a tap: what is on screen, what command reached the server, and what the hero's model now holds.
 * EnterHome comes first, then SetUp fills the slots, then Tap opens one of them. An empty slot
 * leads to the book picker, unless the slot is view-only, and a filled one leads to the tactic's
 * detail. The shared counter shows whether the opener was told of a change.
 */
#include "HeroSkillsJourney.h"
#include "data/ids/ItemId.h"
#include "features/heroes/skills/HeroDetailTabSkill.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr int Charge = 1, DoubleStrike = 2, WarCry = 3, FireAttack = 13;
constexpr int DoubleStrikeBook = 27;

class TacticsBook : public HeroSkillsJourney {
protected:
    void Tap(TacticsKind kind, int slot, bool viewOnly = false)
    {
        // The slot is opened by a direct call and not by touching a widget, so a case can start
        // from any slot and mode. The callback adds to changes, which must grow only when the
        // hero's tactics really changed.
        OpenTacticsSlot(Hero(), kind, slot, viewOnly, Owned([this] { ++changes; }));
        ui.Step(2);
    }

    int changes = 0;
};

TEST_F(TacticsBook, ABookIsLearnedIntoTheTappedSlotFromThoseTheHeroLacks)
{
    EnterHome();
    SetUp({}, {Charge, 0, 0}, {});
    Tap(TacticsKind::ChienPhap, 1);
    ui.WaitFor("HeroLearnBinhPhapUI/table");
    ui.ShotWhenStill("heroes/skills/learn-tactic");
    EXPECT_EQ(ui.Read("HeroLearnBinhPhapUI/textTitle"), "Learn a tactic");
    // Charge is known, so its book is not offered.
    EXPECT_EQ(ui.Read("HeroLearnBinhPhapCell[0]/binhphapName"), "Double Strike");
    EXPECT_EQ(ui.Read("HeroLearnBinhPhapCell[0]/amount"), "Owned: 1,250");
    const std::vector<int> offered = TacticsBookCandidates(*Hero(), TacticsKind::ChienPhap);
    EXPECT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), DoubleStrikeBook);
    // The strict lower bound keeps the first book of the range out, as Charge already fills slot
    // 0.
    for (const int book : offered)
        EXPECT_TRUE(book > ItemId::FirstTacticBook && book <= ItemId::LastTacticBook && Items(book) > 0) << book;

    ui.Tap("HeroLearnBinhPhapCell[0]/buttonUse");
    ui.WaitUntilGone("HeroLearnBinhPhapUI");
    EXPECT_THAT(LastSent(Command::UseItem, 1), ElementsAre(DoubleStrikeBook));
    EXPECT_THAT(LastUseTarget(), ElementsAre(HeroId(), 1));
    EXPECT_EQ(server.Received(Command::UseItem).back().getInt(2), 1);
    EXPECT_EQ(Hero()->ChienPhap().At(1), DoubleStrike);
    EXPECT_EQ(changes, 1);
}

TEST_F(TacticsBook, WithoutAnyBookThePickerSaysSo)
{
    EnterHome();
    SetUp({}, {}, {FireAttack, 0, 0});
    // Both ends belong to the range, so <= is needed to take the last book away as well; one left
    // over would bring up the table.
    Edit([](sandbox::Role& role) {
        for (int book = ItemId::FirstStratagemBook; book <= ItemId::LastStratagemBook; ++book)
            role.Items[book] = 0;
    });
    Tap(TacticsKind::MuuLuoc, 2);
    ui.WaitFor("HeroLearnBinhPhapUI/inventoryEmpty");
    EXPECT_EQ(ui.Read("HeroLearnBinhPhapUI/textTitle"), "Learn a stratagem");
    EXPECT_FALSE(ui.Shows("HeroLearnBinhPhapUI/table"));
    ui.Shot("heroes/skills/learn-none");
    TapToLeave("HeroLearnBinhPhapUI");
    EXPECT_EQ(changes, 0);
}

TEST_F(TacticsBook, ForgettingAsksFirstAndIsOfferedOnlyWhenTheListIsFull)
{
    EnterHome();
    SetUp({}, {Charge, DoubleStrike, WarCry}, {});
    Tap(TacticsKind::ChienPhap, 2);
    ui.WaitFor("ChienPhapDetailUI/objRemove");
    ui.ShotWhenStill("heroes/skills/tactic-detail");
    EXPECT_EQ(ui.Read("ChienPhapDetailUI/textTitle"), "TACTIC - WAR CRY");
    EXPECT_TRUE(ui.Shows("ChienPhapDetailUI/objPriority"));

    TapToOpen("ChienPhapDetailUI/objRemove", "MessageActionUI");
    // Cancelling leaves the detail open, so the same button can be tapped again below, and no
    // command may have gone out by then.
    TapToLeave("MessageActionUI", "btnCancel");
    EXPECT_TRUE(server.Received(Command::DestroyBinhPhap).empty());

    TapToOpen("ChienPhapDetailUI/objRemove", "MessageActionUI");
    ui.Tap("MessageActionUI/'Remove'");
    ui.WaitUntilGone("ChienPhapDetailUI");
    // The command names the tactic by its id, 3, and not by its slot, 2.
    EXPECT_THAT(LastSent(Command::DestroyBinhPhap, 2), ElementsAre(HeroId(), WarCry));
    EXPECT_EQ(Hero()->ChienPhap().At(2), 0);
    EXPECT_EQ(changes, 1);

    // Two of three: nothing to forget.
    Tap(TacticsKind::ChienPhap, 1);
    ui.WaitFor("ChienPhapDetailUI/objPriority");
    EXPECT_FALSE(ui.Shows("ChienPhapDetailUI/objRemove"));
}

TEST_F(TacticsBook, PriorityMovesATacticFirstAndTheFirstHasNone)
{
    EnterHome();
    SetUp({}, {Charge, DoubleStrike, 0}, {});
    Tap(TacticsKind::ChienPhap, 0);
    ui.WaitFor("ChienPhapDetailUI/textTitle");
    EXPECT_FALSE(ui.Shows("ChienPhapDetailUI/objPriority"));
    TapToLeave("ChienPhapDetailUI");

    Tap(TacticsKind::ChienPhap, 1);
    ui.WaitFor("ChienPhapDetailUI/objPriority");
    ui.Tap("ChienPhapDetailUI/objPriority");
    ui.WaitUntilGone("ChienPhapDetailUI");
    EXPECT_THAT(LastSent(Command::SwapBinhPhap, 2), ElementsAre(HeroId(), DoubleStrike));
    EXPECT_EQ(Hero()->ChienPhap().At(0), DoubleStrike);
    EXPECT_EQ(Hero()->ChienPhap().At(1), Charge);
}

TEST_F(TacticsBook, ViewOnlyOpensTheDetailWithoutActionsAndNoPicker)
{
    EnterHome();
    SetUp({}, {Charge, DoubleStrike, WarCry}, {});
    // With three tactics held, slot 1 would otherwise offer both buttons, so their absence comes
    // from viewOnly alone.
    Tap(TacticsKind::ChienPhap, 1, true);
    ui.WaitFor("ChienPhapDetailUI/textTitle");
    EXPECT_FALSE(ui.Shows("ChienPhapDetailUI/objRemove"));
    EXPECT_FALSE(ui.Shows("ChienPhapDetailUI/objPriority"));
    TapToLeave("ChienPhapDetailUI");

    Tap(TacticsKind::MuuLuoc, 0, true);
    // Nothing can be waited for when nothing should open, so half a second gives a wrong picker
    // time to appear.
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("HeroLearnBinhPhapUI"));
}

} // namespace
} // namespace velmor
