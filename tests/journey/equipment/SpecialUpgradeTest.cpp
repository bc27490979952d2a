/*
 * Drives the binding of a piece of equipment to a hero: rolling an effect, keeping or reverting
 * it, raising its level, and reaching all this from the piece window. BindHelmet prepares the role
 * before EnterHome, Open shows the dialog and Roll sends the command. A successful roll is not
 * final: it waits on the piece, with PerCanRevert true, until it is kept or reverted, and the
 * dialog's options are frozen meanwhile. The tests compare the commands sent, the piece's fields
 * and the controls on screen.
 */
#include "data/ids/EquipmentType.h"
#include "data/ids/ItemId.h"
#include "data/tables/heroes/AttibuteInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/text/TextData.h"
#include "engine/widgets/TableView.h"
#include "features/equipment/special/OpenSpecialUpgrade.h"
#include "features/equipment/window/EquipmentViewUI.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "features/heroes/HeroListUI.h"
#include "framework/net/codec/FBEncode.h"
#include "framework/ui/StringHelper.h"
#include "journey/heroes/HeroDetailJourney.h"
#include "sandbox/world/Progress.h"
#include "state/models/inventory/Equipment.h"
#include "state/models/inventory/InventoryModel.h"
#include "support/ui/DisplayTour.h"
#include "ui_common/GameUI.h"

#include <algorithm>
#include <climits>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Dialog = "EquipmentSpecialUpgradeUI";
constexpr std::string_view LevelUp = "EquipmentSpecialLevelUpUI";

/// The binding of the warlord's helmet, opened as the piece window opens it.
class SpecialUpgrade : public HeroDetailJourney {
protected:
    /// The helmet bound to the warlord with an effect of that type and grade, at that level; or left unbound.
    void BindHelmet(int type, int grade, int level, int freeRolls, int rollMaterial)
    {
        // Shapes roles that are still to be created, so it has to be called before EnterHome.
        server.EditNewRoles([=](sandbox::Role& role) {
            sandbox::Piece& helmet = role.Heroes[role.Warlord].Worn[EquipmentType::Helmet];
            // A type of 0 leaves the piece's binding fields alone, and the grade and level passed
            // with it are then ignored.
            if (type > 0) {
                helmet[Equipment::PER_HERO_ID] = role.Warlord;
                helmet[Equipment::PER_EFFECT_ID] = type;
                helmet[Equipment::PER_EFFECT_VALUE] = grade;
                helmet[Equipment::PER_LEVEL] = level;
            }
            role.Items[ItemId::FreeDacChe] = freeRolls;
            role.Items[ItemId::DacCheNgan] = rollMaterial;
            role.Items[ItemId::TinhSa] = 2000;
            role.Stock[ResourceType::Cash] = 10000;
            // Comes after the helmet's fields are written, so that the heroes are refreshed with
            // the binding in place.
            sandbox::RefreshHeroes(role);
        });
    }

    int Warlord() { return Client().UserHeroes().WarlordId(); }
    // Looked up anew on each call, so a check after a reply reads the piece that the client holds
    // by then.
    Ref<Equipment> Helmet() { return Client().GetHero(Warlord())->GetEquipment(EquipmentType::Helmet); }

    void Open()
    {
        OpenSpecialUpgrade(Helmet(), Warlord());
        ui.WaitFor(Format("{0}/textTitle", Dialog));
        ui.Wait(0.5);
    }

    std::string At(std::string_view control) { return Format("{0}/{1}", Dialog, control); }
    std::string Read(std::string_view control) { return ui.Read(At(control)); }
    bool Shows(std::string_view control) { return ui.Shows(At(control)); }
    /// Shown and taking taps.
    bool Takes(std::string_view control)
    {
        // A control can be shown and still be frozen, so being found is not enough: it must also
        // be among the controls that the driver can tap. A missing node gives false.
        const Node node = ui.Find(At(control));
        const std::vector<Node> controls = ui.Controls();
        return node && std::ranges::find(controls, node) != controls.end();
    }

    /// Taps the roll, and agrees to the cash it costs; with `goOn` also to rolling away an effect at its top.
    void Roll(bool goOn = false)
    {
        ui.Tap(At("buttonUpgrade"));
        ui.Wait(0.5);
        // The warning is answered before the cash question, which follows it. Without `goOn` a
        // warning stays open, so that the caller can read it.
        if (goOn && ui.Shows("MessageActionUI/firstAction"))
            GoOn();
        AgreeToCash();
    }

    void GoOn()
    {
        ui.Tap("MessageActionUI/firstAction");
        ui.WaitUntilGone("MessageActionUI");
        ui.Wait(0.5);
    }

    // Does nothing when no question is shown, so rolls that cost no cash can go through it too.
    void AgreeToCash()
    {
        if (ui.Shows("ConfirmCash2UI/buttonConfirm")) {
            ui.Tap("ConfirmCash2UI/buttonConfirm");
            ui.WaitUntilGone("ConfirmCash2UI");
            ui.Wait(0.5);
        }
    }

    // Reads the message and closes it as well, so each message can be taken only once. The text is
    // copied before the tap, since the node is gone afterwards.
    std::string Message()
    {
        ui.WaitFor("MessageUI/textMessage");
        const std::string text = ui.Read("MessageUI/textMessage");
        ui.Tap("MessageUI/buttonConfirm");
        ui.WaitUntilGone("MessageUI");
        return text;
    }

    // Within the fixture Text(...) calls this function, while Text::Name still finds the enum,
    // because only types and namespaces are considered before the two colons. The parameter's type
    // has no such help and has to be written in full.
    static std::string Text(velmor::Text id) { return TextData::getClientText(id); }
};

TEST_F(SpecialUpgrade, AnUnboundPieceRollsWithItsFreeItemAndCanOnlyKeep)
{
    // One free roll and 2 of the material: enough for the first roll, and too little for the
    // second.
    BindHelmet(0, 0, 0, 1, 2);
    EnterHome();
    Open();
    EXPECT_TRUE(Shows("beforeNone"));
    EXPECT_FALSE(Shows("beforeStat"));
    // With nothing bound there is no hero, type or value to keep, and no effect to level up.
    for (const char* control : {"toggleKeepHero", "toggleKeepAttrType", "filterAttrValue", "btnLevelUp"})
        EXPECT_FALSE(Takes(control)) << control;
    EXPECT_EQ(Read("successPercent"), "100%");
    EXPECT_EQ(Read("costCash"), "50") << "a sure success alone";
    EXPECT_EQ(Read("materialCost"), TextData::getClientText(Text::FreeUsesLeft, 1));
    ui.Shot("equipment/special/unbound");

    Roll();
    const MsgDecode sent = server.Received(Command::DacChe).back();
    EXPECT_THAT(LastSent(Command::DacChe, 4), ElementsAre(Helmet()->Id(), Warlord(), 0, 0));
    EXPECT_FALSE(sent.getBoolean(4));
    EXPECT_TRUE(sent.getBoolean(7)) << "sure success";
    EXPECT_EQ(sent.getInt(8), 50);
    // The result is only waiting at this point: it sits in the piece's Next fields, and the
    // binding itself changes when the player confirms.
    EXPECT_TRUE(Helmet()->PerCanRevert());
    EXPECT_TRUE(Shows("afterStat"));
    EXPECT_TRUE(Shows("objConfirmResult")) << "no earlier effect to return to";
    EXPECT_FALSE(Shows("objGroupButtons"));
    EXPECT_FALSE(Shows("objBtnUpgrade"));
    EXPECT_FALSE(Takes("toggleNewHero")) << "options freeze while a roll waits";
    ui.Shot("equipment/special/first-roll");

    // Noted while the roll still waits, to be compared with the bound hero once it is kept.
    const int rolledHero = Helmet()->NextPerHeroId();
    ui.Tap(At("buttonKeepOnly"));
    ui.Wait(0.5);
    // Key 2 of the confirmation is the answer: true keeps the roll, false goes back to the earlier
    // effect.
    EXPECT_TRUE(server.Received(Command::DacCheConfirm).back().getBoolean(2)) << "kept";
    EXPECT_EQ(Helmet()->PerHeroId(), rolledHero);
    EXPECT_FALSE(Helmet()->PerCanRevert());
    EXPECT_TRUE(Shows("beforeStat"));
    EXPECT_TRUE(Takes("btnLevelUp"));
    EXPECT_TRUE(Takes("toggleKeepHero"));

    // The free item is spent: a roll now needs 19 of the material, of which 2 are held. The server refuses.
    EXPECT_EQ(Read("materialCost"), "19");
    const int rolls = static_cast<int>(server.Received(Command::DacChe).size());
    // The effect kept above is random and may be at its top grade, so a warning about rolling it
    // away is agreed to if it appears.
    Roll(true);
    EXPECT_EQ(static_cast<int>(server.Received(Command::DacChe).size()), rolls + 1) << "short materials are sent";
    // The third value is the amount of material: 19 now, and 0 for the roll that used the free
    // item.
    EXPECT_EQ(LastSent(Command::DacChe, 3).back(), 19);
    if (ui.Shows("MessageUI"))
        Message();
    EXPECT_TRUE(Shows("objBtnUpgrade")) << "the dialog stays";
    EXPECT_EQ(Helmet()->PerHeroId(), rolledHero);
    // Both units are still there, so the refusal took nothing.
    EXPECT_EQ(RoleNow().Items.at(ItemId::DacCheNgan), 2);
}

// By the time the layout is ready the piece may have gone, with the role when the link dropped, say; a hero who
// does not wear it finds it gone the same way.
TEST_F(SpecialUpgrade, APieceTheHeroDoesNotWearOpensNothing)
{
    BindHelmet(1, 2, 1, 1, 2);
    EnterHome();
    int otherHero = 0;
    // Any hero but the warlord will do; the last one met is used.
    for (const auto& [id, hero] : Client().UserHeroes().Heroes())
        if (id != Warlord())
            otherHero = id;
    ASSERT_GT(otherHero, 0);
    OpenSpecialUpgrade(Helmet(), otherHero);
    // There is no screen to wait for, so a fixed second gives the dialog time to appear if it
    // wrongly would.
    ui.Wait(1);
    EXPECT_FALSE(ui.Shows(std::string(Dialog)));
    EXPECT_THAT(ui.Controls(), testing::Contains(ui.Find("HomeMenu/buttonInventory"))) << "the home takes taps";
    // Opening it for the right hero shows that the attempt given up above does not block later
    // ones.
    Open();
    EXPECT_TRUE(Shows("beforeStat")) << "the warlord's own still opens";
}

// Rolls without cash until one has failed and one has succeeded, reverting each success so that
// every roll starts from the same effect.
TEST_F(SpecialUpgrade, PlainRollsSometimesFailAndARevertKeepsTheEffect)
{
    // The material is enough for the whole loop: at the 19 a roll seen in the unbound test, 20
    // rolls take 380 of the 400.
    BindHelmet(1, 5, 0, 0, 400);
    EnterHome();
    Open();
    EXPECT_THAT(Read("beforeStat"), HasSubstr(HeroInfo::Get(Warlord()).Name));
    // Switching cash off gives up the sure success, so the chance falls from 100% to 80%.
    ui.Tap(At("toogleUseCash"));
    ui.Step(2);
    EXPECT_EQ(Read("successPercent"), "80%");
    EXPECT_FALSE(Shows("costCashLine")) << "nothing paid in cash";

    int failed = 0, succeeded = 0;
    for (int roll = 0; roll < 20 && (failed == 0 || succeeded == 0); ++roll) {
        Roll(true);
        EXPECT_EQ(server.Received(Command::DacChe).back().getInt(8), 0);
        // A failure leaves nothing waiting on the piece. Its message has to be closed before the
        // next roll, just as a success has to be answered.
        if (!Helmet()->PerCanRevert()) {
            EXPECT_EQ(Message(), Text(Text::BindingRollFailed));
            ++failed;
            continue;
        }
        ++succeeded;
        EXPECT_TRUE(Shows("objGroupButtons"));
        EXPECT_TRUE(Shows("afterStat"));
        if (succeeded == 1)
            ui.Shot("equipment/special/pending");
        ui.Tap(At("buttonRevert"));
        ui.Wait(0.5);
        EXPECT_FALSE(server.Received(Command::DacCheConfirm).back().getBoolean(2)) << "reverted";
        // Type 1 and grade 5 are what BindHelmet set, so the rolled effect has left no trace.
        EXPECT_EQ(Helmet()->PerEffectId(), 1);
        EXPECT_EQ(Helmet()->PerEffectVal(), 5);
        EXPECT_TRUE(Shows("objBtnUpgrade"));
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(succeeded, 0);
}

// One case for the roll button: the effect already bound to the helmet, the options set before
// rolling, and the answer expected.
struct Warning {
    const char* Name;
    int Type, Grade;
    bool KeepHero, KeepType, KeepValue, ChooseBoundHero;
    /// Null: a question that cancelling leaves unsent; empty: no warning, the roll is sent.
    std::optional<velmor::Text> Message;
};

class SpecialUpgradeWarning : public SpecialUpgrade, public testing::WithParamInterface<Warning> {};

// The three branches at the end match the three kinds of Message. They all measure against the
// number of rolls sent before the button was tapped.
TEST_P(SpecialUpgradeWarning, StopsOrAsksBeforeTheRoll)
{
    const Warning& w = GetParam();
    BindHelmet(w.Type, w.Grade, 0, 0, 400);
    EnterHome();
    Open();
    if (w.ChooseBoundHero) {
        ui.Tap(At("buttonSelectHero"));
        ui.WaitFor("HeroListUI/table");
        ui.Wait(0.5);
        // The list object gives the order shown, which is needed to turn the warlord's id into a
        // row to scroll to.
        HeroListUI& list = GameUI::Instance().GetLoadedUI("UI/HeroListUI2").Get<HeroListUI>();
        const HeroListUI::Heroes& heroes = list.SortedHeroes();
        EXPECT_FALSE(heroes.empty() || heroes[0]) << "an empty first entry";
        for (const Ref<HeroModel>& hero : heroes)
            EXPECT_TRUE(!hero || hero->HeroInfo().Rare != 0);
        // The first entry is null, hence the test before Id(). It still takes up a cell, so the
        // position in the list is the cell's index: the third hero after it has index 3.
        const auto found =
            std::ranges::find_if(heroes, [&](const auto& hero) { return hero && hero->Id() == Warlord(); });
        ASSERT_NE(found, heroes.end());
        const int index = static_cast<int>(found - heroes.begin());
        TableView(ui.Find("HeroListUI/table")).ScrollToRow(index);
        ui.Step(3);
        ui.Shot("equipment/special/choose-hero");
        ui.TapAt(list.GetHeroCell(index).ScreenRect().Center());
        ui.WaitUntilGone("HeroListUI");
        EXPECT_THAT(Read("selectedHeroName"), HasSubstr(HeroInfo::Get(Warlord()).Name));
        // Sure success alone reads 50 in the unbound test, so choosing the hero adds 20.
        EXPECT_EQ(Read("costCash"), "70") << "a chosen hero and a sure success";
    }
    if (w.KeepHero) {
        ui.Tap(At("toggleNewHero"));
        ui.Tap(At("toggleKeepHero"));
    }
    if (w.KeepType)
        ui.Tap(At("toggleKeepAttrType"));
    if (w.KeepValue)
        Dropdown(ui.Find(At("filterAttrValue"))).SetIndex(1);
    ui.Step(2);
    const size_t sent = server.Received(Command::DacChe).size();
    // Called without `goOn`, so that a warning stays open for the checks below.
    Roll();
    if (!w.Message) {
        ui.WaitFor("MessageActionUI/textMessage");
        EXPECT_EQ(ui.Read("MessageActionUI/textMessage"), Text(Text::BindingAtTop));
        ui.Shot(Format("equipment/special/{0}", w.Name));
        // Cancels once and goes on once, so that two taps on the roll button send exactly one
        // command.
        TapToLeave("MessageActionUI", "btnCancel");
        EXPECT_EQ(server.Received(Command::DacChe).size(), sent);
        Roll();
        ui.WaitFor("MessageActionUI/textMessage");
        GoOn();
        AgreeToCash();
        EXPECT_EQ(server.Received(Command::DacChe).size(), sent + 1) << "going on sends";
    } else if (*w.Message == velmor::Text{}) {
        // The enum's zero value marks a case with no warning, which differs from an optional with
        // no value.
        EXPECT_EQ(server.Received(Command::DacChe).size(), sent + 1);
    } else {
        EXPECT_EQ(Message(), Text(*w.Message));
        EXPECT_EQ(server.Received(Command::DacChe).size(), sent);
    }
}

// The top grade depends on the type: type 1 asks at 10, type 4 already at 9. Type 4 at 10 is sent
// without a question, so a grade past the top does not count as being at it.
INSTANTIATE_TEST_SUITE_P(Cases, SpecialUpgradeWarning,
                         testing::Values(Warning{"same-hero", 1, 5, false, false, false, true, Text::BindingSameHero},
                                         Warning{"all-kept", 1, 5, true, true, true, false, Text::BindingKeepsAll},
                                         Warning{"top-grade", 1, 10, false, false, false, false, std::nullopt},
                                         Warning{"top-command", 4, 9, false, false, false, false, std::nullopt},
                                         Warning{"command-past-top", 4, 10, false, false, false, false, velmor::Text{}},
                                         Warning{"type-kept", 1, 10, true, true, false, false, std::nullopt}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so top-grade becomes top_grade. The name with hyphens is
                             // still used for the shot.
                             std::string name = info.param.Name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// Raises a new effect from level 0 to 10, then tries once more at the cap.
TEST_F(SpecialUpgrade, TheEffectRisesToLevelTen)
{
    BindHelmet(2, 6, 0, 0, 0);
    EnterHome();
    Open();
    ui.Tap(At("btnLevelUp"));
    ui.WaitFor(Format("{0}/textTitle", LevelUp));
    ui.Wait(0.5);
    // Opening the dialog asks the server for the next level's amounts, before any raise is sent.
    EXPECT_THAT(LastSent(Command::DacCheReviewLevelUp, 2), ElementsAre(Helmet()->Id(), Warlord()));
    const auto read = [this](std::string_view control) { return ui.Read(Format("{0}/{1}", LevelUp, control)); };
    EXPECT_THAT(read("nextLevel"), HasSubstr(": 1"));
    EXPECT_THAT(read("materialsCost"), HasSubstr("5"));
    ui.Shot("equipment/special/level-up");
    // The price is read before the tap and the level after it, so in the last round the dialog
    // offers level 10 for 275 and then shows it as reached.
    for (int level = 1; level <= 10; ++level) {
        if (level == 10) {
            EXPECT_THAT(read("nextLevel"), HasSubstr(": 10"));
            EXPECT_EQ(read("materialsCost"), "275");
        }
        ui.Tap(Format("{0}/buttonConfirm", LevelUp));
        ui.Wait(0.5);
        EXPECT_EQ(Helmet()->PerLevel(), level);
        EXPECT_THAT(read("prevLevel"), HasSubstr(Format(": {0}", level)));
    }
    // The ten raises take 1100 together, from 5 for the first to 275 for the last, which leaves
    // 900.
    EXPECT_EQ(RoleNow().Items.at(ItemId::TinhSa), 2000 - 1100);
    EXPECT_TRUE(ui.Shows(Format("{0}/objNextMax", LevelUp)));
    EXPECT_FALSE(ui.Shows(Format("{0}/afterStat", LevelUp)));
    EXPECT_FALSE(ui.Shows(Format("{0}/materialLine", LevelUp)));
    ui.Shot("equipment/special/level-ten");
    // The button still takes taps at the cap, but the client answers by itself and the count of
    // commands must not grow.
    const size_t sent = server.Received(Command::DacCheLevelUp).size();
    ui.Tap(Format("{0}/buttonConfirm", LevelUp));
    // Titled as the other level caps are, not as the binding's own messages.
    ui.WaitFor("MessageUI/textTitle");
    EXPECT_EQ(ui.Read("MessageUI/textTitle"), Text(Text::UpgradeTitle));
    EXPECT_EQ(Message(), Text(Text::BindingMaxLevel));
    EXPECT_EQ(server.Received(Command::DacCheLevelUp).size(), sent);
    TapToLeave(std::string(LevelUp));
    // The binding dialog underneath has to follow the raises made above it.
    EXPECT_THAT(Read("equipPerLevel"), HasSubstr(": 10"));
}

// The next level's amounts are the server's to say; made-up ones are shown as they come, and fit.
TEST_F(SpecialUpgrade, TheNextLevelShowsWhateverAmountsTheServerGives)
{
    BindHelmet(2, 6, 0, 0, 0);
    EnterHome();
    Open();
    // Set before the tap, because the dialog asks for the amounts as it opens. The largest int
    // tries the room for a long number, and -5 a negative one.
    server.ReplyNextWith(Command::DacCheReviewLevelUp, FBEncode().addInt(0, INT_MAX).addInt(1, -5));
    ui.Tap(At("btnLevelUp"));
    ui.WaitFor(Format("{0}/textTitle", LevelUp));
    ui.Wait(0.5);
    EXPECT_THAT(ui.Read(Format("{0}/nextLevel", LevelUp)), HasSubstr(": 1"));
    const std::vector<std::string> faults = ui.Audit();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    ui.Shot("equipment/special/level-up-made-up");
    ui.Tap(Format("{0}/buttonConfirm", LevelUp));
    ui.Wait(0.5);
    // Only the preview's reply was replaced, so the made-up amounts have no say in what the raise
    // does.
    EXPECT_EQ(Helmet()->PerLevel(), 1) << "the raise itself goes on";
}

// The button checks research first and then the piece's level, and opens the binding only when
// both are met.
TEST_F(SpecialUpgrade, ThePieceWindowsBindingWaitsForResearchAndLevelThirtyOne)
{
    BindHelmet(1, 5, 0, 0, 400);
    EnterHome();
    // Sets both conditions in one edit. The three calls go from 30 and locked, to 30 and unlocked,
    // to 31 and unlocked, so each step lifts just one obstacle.
    const auto setLevel = [this](int level, bool locked) {
        Edit([=](sandbox::Role& role) {
            role.Heroes[role.Warlord].Worn[EquipmentType::Helmet][Equipment::LEVEL] = level;
            if (locked)
                role.LockedFeatures.insert(static_cast<int>(GameFeature::EquipmentSpecial));
            else
                role.LockedFeatures.erase(static_cast<int>(GameFeature::EquipmentSpecial));
            sandbox::RefreshHeroes(role);
        });
    };
    // Both conditions fail here, which shows which of them is reported first.
    setLevel(30, true);
    OpenOwn(Warlord());
    ui.Tap("detailContentHero/slotHelmet");
    ui.WaitFor("EquipmentViewUI/equipDetail");
    ui.Wait(0.5);
    EXPECT_TRUE(ui.Shows("equipDetail/upgradeHeroLocked"));
    EXPECT_THAT(ui.Read("equipDetail/equipPerHeroDetail"), HasSubstr(HeroInfo::Get(Warlord()).Name))
        << "the panel shows the bound effect";

    ui.Tap("equipDetail/objButtonHeroUpgrade");
    ui.WaitFor("MessageActionUI");
    EXPECT_FALSE(ui.Shows(Dialog)) << "research comes first";
    TapToLeave("MessageActionUI", "buttonClose");

    // The piece window stays open through the edits, so each tap has to judge the role as it is at
    // that moment.
    setLevel(30, false);
    ui.Tap("equipDetail/objButtonHeroUpgrade");
    EXPECT_EQ(Message(), "Raise it to level 31 first.");
    EXPECT_FALSE(ui.Shows(Dialog));

    setLevel(31, false);
    ui.Tap("equipDetail/objButtonHeroUpgrade");
    ui.WaitFor(Format("{0}/textTitle", Dialog));
    ui.Wait(0.5);
    // Ends at the first roll that leaves a result to keep. A message from a failed one is closed,
    // since it would cover the button for the next.
    for (int roll = 0; roll < 10 && !Helmet()->PerCanRevert(); ++roll) {
        Roll(true);
        if (ui.Shows("MessageUI"))
            Message();
    }
    ASSERT_TRUE(Helmet()->PerCanRevert());
    EXPECT_THAT(LastSent(Command::DacChe, 2), ElementsAre(Helmet()->Id(), Warlord())) << "the wearer is named";
    // Noted before the roll is kept, to compare with both the piece and the panel behind the
    // dialog.
    const int effect = Helmet()->NextPerEffectId();
    ui.Tap(At("buttonKeep"));
    ui.Wait(0.5);
    TapToLeave(std::string(Dialog));
    EXPECT_EQ(Helmet()->PerEffectId(), effect);
    EXPECT_THAT(ui.Read("equipDetail/equipPerHeroDetail"), HasSubstr(AttibuteInfo::Get(effect).Name))
        << "the panel is redrawn with the kept effect";
}

TEST_F(SpecialUpgrade, ABagPieceBoundFromItsWindowShowsItsNewEffect)
{
    // The helmet stays unbound and plays no part here; the call is for the stock, whose one free
    // item pays for the single roll below.
    BindHelmet(0, 0, 0, 1, 2);
    EnterHome();
    // With the feature still locked, the button would ask for research instead of opening the
    // binding.
    Edit([](sandbox::Role& role) { role.LockedFeatures.erase(static_cast<int>(GameFeature::EquipmentSpecial)); });
    Ref<Equipment> piece;
    // Takes an unbound piece above level 30, as the binding is refused at 30, and leaves seals
    // out. If several match, the last one met is used.
    for (const auto& [id, entry] : Client().Inventory().Equipments())
        if (entry && !entry->IsEmpty() && !entry->IsSeal() && entry->Level() > 30 && entry->PerHeroId() == 0)
            piece = entry;
    ASSERT_TRUE(piece);
    const int id = piece->Id();
    OpenEquipmentView(Owned([this, piece](EquipmentViewUI& window) {
        window.ShowEquipment(piece, Client().Inventory().GetEquipAttributes(piece->Id()), {}, 0, false, {}, {}, false);
    }));
    ui.WaitFor("EquipmentViewUI/textTitle");
    ui.Wait(0.5);
    EXPECT_TRUE(ui.Shows("equipDetail/objHeroNone"));
    ui.Tap("equipDetail/objButtonHeroUpgrade");
    ui.WaitFor(Format("{0}/textTitle", Dialog));
    ui.Wait(0.5);
    Roll();
    ui.Tap(At("buttonKeepOnly"));
    ui.Wait(0.5);
    TapToLeave(std::string(Dialog));
    EXPECT_THAT(LastSent(Command::DacChe, 2), ElementsAre(id, 0)) << "a piece in the bag names no hero";
    // Fetched again by id, so the checks do not depend on the Ref taken before the roll.
    const Ref<Equipment> bound = Client().Inventory().Equipments().Get(id);
    ASSERT_GT(bound->PerHeroId(), 0);
    const int amount = Client().Inventory().GetEquipAttributes(id)->PerEffectWithoutHero();
    ASSERT_GT(amount, 0);
    EXPECT_FALSE(ui.Shows("equipDetail/objHeroNone"));
    EXPECT_THAT(ui.Read("equipDetail/equipPerHeroDetail"), HasSubstr(StringHelper::FormatNumberDecimal(amount)))
        << "the amounts come with the reply";
}

class SpecialUpgradeOnADisplay : public SpecialUpgrade, public testing::WithParamInterface<Display> {};

TEST_P(SpecialUpgradeOnADisplay, EachScreenHasRoomForItsWords)
{
    DisplayTour tour(*this, GetParam(), "equipment/special/shapes/{1}-{0}");
    // At level 9 the level-up dialog shows the last raise, to level 10, with its price of 275.
    BindHelmet(1, 5, 9, 0, 400);
    EnterHome();
    Open();
    tour.Shot("options");
    ui.Tap(At("toogleUseCash"));
    Roll(true);
    // With cash off the roll can fail, so the tour has to go on either way; only a success gives
    // the pending screen.
    if (Helmet()->PerCanRevert())
        tour.Shot("pending");
    else
        Message();
    ui.Tap(At("buttonHelp"));
    tour.ShotOf("MessageUI/textMessage", "help");
    Message();
    // A waiting roll freezes the options, so it is settled before the dialog is opened again for
    // the level-up button.
    if (Helmet()->PerCanRevert()) {
        ui.Tap(At("buttonRevert"));
        ui.Wait(0.5);
    }
    TapToLeave(std::string(Dialog));
    OpenSpecialUpgrade(Helmet(), Warlord());
    ui.WaitFor(Format("{0}/textTitle", Dialog));
    ui.Tap(At("btnLevelUp"));
    ui.WaitFor(Format("{0}/textTitle", LevelUp));
    tour.Shot("level-up");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpecialUpgradeOnADisplay, EveryDisplay("vietnamese"), DisplayName);

} // namespace
} // namespace velmor
