/*
 * Shows equipment, seals, items, gems and chat lines in the widgets of a showcase scene and reads
 * back the texts, marks and colours they display. Small builders make the input as raw records and
 * run it through the models' own Sync, so decoding is exercised along with display. Several tests
 * show one thing after another in the same cell, because a cell must clear whatever its last
 * content switched on. The final tests open the equipment picker, with the bag's capacity synced
 * beforehand, and record which entry each tap reports.
 */
#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesSetInfo.h"
#include "data/tables/items/GemInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "engine/widgets/RichText.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/social/ChatRecord.h"
#include "support/ui/CommonUi.h"
#include "ui_common/chat/ChatLine.h"
#include "ui_common/chat/ChatLineContent.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/equipment/EquipmentSetText.h"
#include "ui_common/equipment/EquipmentSlots.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/equipment/HeroEquipmentSlot.h"
#include "ui_common/inventory/GemCellUI.h"
#include "ui_common/inventory/InventoryGemCell.h"
#include "ui_common/inventory/InventoryGridUI.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/inventory/ItemText.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using enum Equipment::Index;

// Rows of the sample realm.
enum Clothes { MilitiaHelm = 1, MilitiaBlade = 3, RangerHelm = 7, MilitiaSeal = 37, DragonfireSeal = 42 };

using Values = std::initializer_list<std::pair<Equipment::Index, int>>;

// Builds the flat array a piece is synced from, with one slot for each Equipment::Index. Unnamed
// slots stay zero, but quality and level start at 1 and the gem sockets at -1, which means locked;
// 0 is an open, empty socket and a positive number a gem id. The given values are written last, so
// they override these defaults.
std::vector<int> Record(int clothesId, Values values = {})
{
    std::vector<int> record(COUNT);
    record[ITEM_TYPE] = clothesId;
    record[QUALITY] = record[LEVEL] = 1;
    record[GEM_1] = record[GEM_2] = record[GEM_3] = -1;
    for (const auto& [index, value] : values)
        record[index] = value;
    return record;
}

Ref<Equipment> Piece(int clothesId, Values values = {})
{
    const auto piece = MakeRef<Equipment>();
    piece->Sync(MsgValue(Record(clothesId, values)));
    return piece;
}

// Encodes a chat record, syncs it and returns its markup. The time 3723 is 1:02:03, and the user
// id "me" marks the line as the reader's own.
std::string Line(const char* userId, const char* name, const char* text, int vip = 0, bool dated = false)
{
    ChatRecord record;
    record.Sync(MsgDecode(
        FBEncode().addLong(0, 3723).addString(1, userId).addString(2, name).addInt(3, vip).addString(4, text)));
    return UIHelper::ChatLineContent(record, dated, record.UserId() == "me");
}

class ItemWidgets : public CommonUi {
protected:
    using CommonUi::CommonUi;

    // Returns the live widget of the showcase and not a copy, so two calls with one id in a test
    // reach the same cell and whatever it still shows.
    template <class T>
    T& Cell(const char* id)
    {
        return showcase.FindNode(id).Get<T>();
    }

    // Must stay above the labels: members are initialised in order of declaration, and the labels
    // look up their nodes in it.
    Node showcase = ui.Open("ItemShowcase");
    Label first{showcase.FindNode("first")};
    Label second{showcase.FindNode("second")};
    Label third{showcase.FindNode("third")};
};

// Hands the language to the CommonUi constructor, which runs before the showcase member is opened.
class ItemWidgetsInVietnamese : public ItemWidgets {
protected:
    ItemWidgetsInVietnamese() : ItemWidgets(UILanguage::VN) {}
};

TEST_F(ItemWidgetsInVietnamese, CrowdedCellsFit)
{
    // Turns on as many marks as one piece can carry: stars, filled and empty sockets, a bound hero
    // and an active seal. Crowding shows up here first.
    const auto finest = Piece(33, {{QUALITY, 5},
                                   {LEVEL, 48},
                                   {STAR, 5},
                                   {GEM_1, 4},
                                   {GEM_2, 0},
                                   {GEM_3, 30},
                                   {PER_HERO_ID, 7},
                                   {ACTIVE_SEAL_ID, DragonfireSeal},
                                   {ACTIVE_SEAL_QUALITY, 4},
                                   {ACTIVE_SEAL_BONUS_PERCENT, 40}});
    const auto seal = Piece(DragonfireSeal, {{QUALITY, 4},
                                             {LEVEL, 42},
                                             {SEAL_ENCHANT_LEVEL, 10},
                                             {SEAL_EXTRA_1_ID, 9},
                                             {SEAL_EXTRA_1_VALUE, 55},
                                             {SEAL_EXTRA_2_ID, 14},
                                             {SEAL_EXTRA_2_VALUE, 120}});
    const Node pieces = showcase.FindNode("pieces");
    // Goes from no piece and an empty one up to the fullest. The cells are shown for hero 7, so
    // `finest` counts as bound to that hero while piece 16 is bound to another, hero 3.
    for (const Ref<Equipment>& piece : EquipmentList{
             nullptr, MakeRef<Equipment>(), Piece(MilitiaHelm), Piece(8, {{QUALITY, 2}, {LEVEL, 20}, {STAR, 1}}),
             Piece(16, {{QUALITY, 3}, {LEVEL, 12}, {STAR, 2}, {GEM_1, 0}, {PER_HERO_ID, 3}}),
             Piece(23, {{QUALITY, 4}, {STAR, 4}, {GEM_1, 12}, {GEM_2, 0}}), finest, Piece(MilitiaSeal), seal})
        binding::Clone(pieces, pieces.Parent()).Get<InventoryCell>().Show(piece, piece == finest, 7);
    Cell<InventoryItemCell>("item").ShowItem(22, 12, false);
    Cell<InventoryItemCell>("bounty").ShowItem(1, 15000, false);
    Cell<InventoryItemCell>("namedItem").ShowItem(47, 3, false);
    Cell<InventoryGemCell>("gem").ShowGem(9, 27, false);
    Cell<InventoryGemCell>("takeOut").ShowGem(InventoryGemCell::Retrieve, 0, false);
    Cell<InventoryCell>("namedPiece").ShowEquipmentOverview({.EquipId = 29, .Quality = 3, .Star = 2});
    Cell<HeroEquipmentSlot>("slot").ShowEquip(nullptr, 7, false);
    Cell<HeroEquipmentSlot>("sealSlot").ShowSeal(seal, false, true, false);
    Cell<EquipmentCellUI>("full").ShowEquipment(*finest, 7, false);
    Cell<EquipmentCellUI>("fullSeal").ShowSeal(*seal, 1, false, false);
    Cell<GemCellUI>("gemDetail").ShowGem(30, 1250);
    const char* message = "Siege tonight at eight, bring every elephant that you can spare!";
    Cell<ChatLine>("chat").Show(Line("9", "Kestrel", message, 8, true));
    Cell<ChatLine>("preview").Show(Line("me", "Red Heron", message, 2));
    ui.Shot("common/item-cells");
    // The picture is for the eye; the audit is the check that fails the test by itself.
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
}

TEST_F(ItemWidgets, AReusedCellKeepsNothingOfWhatItShowedBefore)
{
    const auto& cell = Cell<InventoryCell>("namedPiece");
    const auto bound = Piece(MilitiaHelm, {{STAR, 2}, {GEM_2, 0}, {GEM_3, 12}, {PER_HERO_ID, 7}});
    // Starts with a seal so that there is an enchant level for the next piece to clear.
    cell.Show(Piece(MilitiaSeal, {{SEAL_ENCHANT_LEVEL, 3}}));
    EXPECT_EQ(ui.Read("namedPiece/sealEnchantLevel"), "+3");

    cell.Show(bound, true, 7);
    EXPECT_FALSE(ui.Shows("namedPiece/sealEnchantLevel"));
    EXPECT_TRUE(ui.Shows("namedPiece/objSelected"));
    EXPECT_TRUE(ui.Shows("namedPiece/objPerEquipHeroActive"));
    // The locked first socket is not shown; of the open ones, only the third holds a gem.
    const auto shownGems = [this] {
        // Gives one entry for each visible socket, true if it holds a gem. The parent is the
        // socket and the image the gem, so a locked socket adds no entry at all.
        std::vector<bool> gems;
        for (const Image& gem : FindAll<Image>(ui.Find("namedPiece/equipGems")))
            if (gem.Parent().IsActive())
                gems.push_back(gem.IsActive());
        return gems;
    };
    const auto shownStars = [this] {
        int stars = 0;
        for (const Image& star : FindAll<Image>(ui.Find("namedPiece/equipStars")))
            stars += star.IsActive() ? 1 : 0;
        return stars;
    };
    // `bound` has the sockets -1, 0 and 12: one hidden, one open and empty, one filled.
    EXPECT_THAT(shownGems(), ElementsAre(false, true));
    EXPECT_EQ(shownStars(), 2);

    // Needs fewer sockets and stars than the cell has already made, so the surplus must be hidden.
    cell.Show(Piece(MilitiaBlade, {{STAR, 1}, {GEM_1, 0}}));
    EXPECT_THAT(shownGems(), ElementsAre(false));
    EXPECT_EQ(shownStars(), 1);
    cell.Show(Piece(MilitiaBlade));
    EXPECT_THAT(shownGems(), testing::IsEmpty());
    EXPECT_FALSE(ui.Shows("namedPiece/equipStars"));

    // The piece is bound to hero 7 but shown for hero 0, so it gets the plain mark and not the one
    // for its own hero.
    cell.Show(bound, true, 0);
    EXPECT_THAT(shownGems(), ElementsAre(false, true)) << "the sockets and stars made before come back";
    EXPECT_EQ(shownStars(), 2);
    EXPECT_TRUE(ui.Shows("namedPiece/objPerEquip"));
    EXPECT_FALSE(ui.Shows("namedPiece/objPerEquipHeroActive"));

    // An empty Equipment stands for taking the piece off. It shows its own mark and ignores the
    // request to be selected.
    cell.Show(MakeRef<Equipment>(), true);
    EXPECT_TRUE(ui.Shows("namedPiece/objUnplug"));
    EXPECT_FALSE(ui.Shows("namedPiece/objSelected"));
    EXPECT_EQ(ui.Read("namedPiece"), "");

    // The overview takes another path into the cell and must clear the same marks.
    cell.ShowSealOverview({.SealId = MilitiaSeal});
    EXPECT_FALSE(ui.Shows("namedPiece/objUnplug"));
    EXPECT_FALSE(ui.Shows("namedPiece/objPerEquip"));
    EXPECT_EQ(ui.Read("namedPiece/nameLabel"), "Militia Seal");
}

TEST_F(ItemWidgets, TheLevelHintFollowsEachKindsOwnCap)
{
    // At the lowest quality a piece stops at level 10 and a seal at 20.
    for (const auto& [clothes, level, hint] : {std::tuple{MilitiaHelm, 9, true},
                                               {MilitiaHelm, 10, false},
                                               {MilitiaSeal, 19, true},
                                               {MilitiaSeal, 20, false}}) {
        // Each case gets a fresh clone, so a hint left on by one cannot pass for the next.
        const Node pieces = showcase.FindNode("pieces");
        const Node cell = binding::Clone(pieces, pieces.Parent());
        cell.Get<InventoryCell>().Show(Piece(clothes, {{LEVEL, level}}));
        // Asks for the whole chain of parents, since a hint that is active under a hidden parent
        // is not visible.
        EXPECT_EQ(cell.FindNode("objContent.objHintLevelUp").IsActiveInHierarchy(), hint) << clothes << " " << level;
    }
}

TEST_F(ItemWidgets, ASealSlotIsLockedOnlyWhileItIsFree)
{
    const auto& slot = Cell<HeroEquipmentSlot>("sealSlot");
    slot.ShowSeal(MakeRef<Equipment>(), true, false, true);
    EXPECT_TRUE(ui.Shows("sealSlot/objSealLocked"));
    // The last argument is true as before, but a seal now fills the slot, and that alone is enough
    // to hide the lock.
    slot.ShowSeal(Piece(MilitiaSeal), true, true, true);
    EXPECT_FALSE(ui.Shows("sealSlot/objSealLocked"));
    EXPECT_FALSE(ui.Shows("sealSlot/objChange"));
    EXPECT_TRUE(ui.Shows("sealSlot/sealActiveBonusEffect"));
}

TEST_F(ItemWidgets, ItemAndGemCellsShowTheirAmounts)
{
    const std::string stone = ItemInfo::Get(1).Name;
    // The flag after the count drops the number when it is 1: item 1 once gives "" with it and "1"
    // without. Item 0 shows nothing whatever the count, and 4321 is not in the item table.
    for (const auto& [cell, item, count, optional, expected] :
         {std::tuple<const char*, int, int, bool, std::string>{"item", 1, 1, true, ""},
          {"item", 1, 2, true, "2"},
          {"item", 1, 1, false, "1"},
          {"item", 0, 5, false, ""},
          {"bounty", 1, 1500, false, "+1,500"},
          {"namedItem", 1, 1, false, stone},
          {"namedItem", 1, 3, false, stone + " x3"},
          {"namedItem", 4321, 1, false, "Unknown Item"}}) {
        Cell<InventoryItemCell>(cell).ShowItem(item, count, optional);
        EXPECT_EQ(ui.Read(cell), expected);
    }

    Cell<InventoryGemCell>("gem").ShowGem(1, 1200, true);
    EXPECT_EQ(ui.Read("gem"), "1,200");
    // Retrieve takes the place of a gem id, and the amount left from the call above has to go.
    Cell<InventoryGemCell>("gem").ShowGem(InventoryGemCell::Retrieve, 0, false);
    EXPECT_EQ(ui.Read("gem"), "");
    EXPECT_TRUE(ui.Shows("gem/objRetrieve"));
}

TEST_F(ItemWidgets, AnUnknownItemHidesItsEffectOnlyUntilTheNextItem)
{
    // Item 95 has no row, so the result is null and the third label is hidden. The call for item
    // 47 must switch that label on again, because the labels are reused.
    EXPECT_EQ(UIHelper::SetItemInfo(95, {first, second, third}), nullptr);
    EXPECT_EQ(first.GetText(), "Unknown Item");
    EXPECT_FALSE(third.IsActive());
    EXPECT_EQ(UIHelper::SetItemInfo(47, {first, second, third}), ItemInfo::Find(47));
    EXPECT_TRUE(third.IsActive());
    UIHelper::SetItemDescription(first, 1);
    EXPECT_EQ(first.GetText(), ItemInfo::Get(1).Description);
}

TEST_F(ItemWidgets, TheFullCellShowsStatsBonusesAndEffects)
{
    // Registers gem 1 with a known value, which the cell prints below as "Dodge +12".
    GemInfo gem = GemInfo::Get(1);
    gem.NeTranh = 12;
    GemInfo::Add(gem);
    const auto& cell = Cell<EquipmentCellUI>("full");
    const auto blade =
        Piece(MilitiaBlade, {{LEVEL, 9}, {GEM_3, 1}, {ACTIVE_SEAL_ID, MilitiaSeal}, {ACTIVE_SEAL_BONUS_PERCENT, 10}});
    cell.ShowEquipment(*blade, 0, false);
    // The piece's own 12 and the bonus on top of it are printed apart, so neither may be folded
    // into the other.
    EXPECT_EQ(ui.Read("full/objStr/effectValue"), "12+2");
    EXPECT_FALSE(ui.Shows("full/objInt"));
    EXPECT_EQ(ui.Read("full/objGems"), "Dodge +12");
    EXPECT_EQ(ui.Read("full/textActiveSealName"), "『Militia Seal』");
    // With the last argument true the same label holds a signed amount in place of the value.
    cell.ShowEquipment(*blade, 0, true);
    EXPECT_EQ(ui.Read("full/objStr/effectValue"), "+0.5");

    // The seal belongs to kingdom 2. Shown for kingdom 1 its strength is 21, and shown for kingdom
    // 2 it must be higher.
    const auto seal = Piece(MilitiaSeal, {{QUALITY, 2}, {SEAL_KINGDOM, 2}});
    cell.ShowSeal(*seal, 1, false, false);
    EXPECT_EQ(ui.Read("full/objStr/effectValue"), "21");
    EXPECT_EQ(ui.Read("full/objSoldiers/effectValue"), "23");
    // The blade filled both of these in the same cell, and a seal has to clear them.
    EXPECT_FALSE(ui.Shows("full/objGems"));
    EXPECT_FALSE(ui.Shows("full/textActiveSealName"));
    cell.ShowSeal(*seal, 2, false, false);
    EXPECT_GT(std::stoi(ui.Read("full/objStr/effectValue")), 21);
    // This overload takes a plain description and no synced piece. The enchantment follows the 21
    // after a plus sign.
    cell.ShowSeal({.SealId = MilitiaSeal, .Quality = 2, .EnchantLevel = 2}, false, false, false);
    EXPECT_THAT(ui.Read("full/objStr/effectValue"), StartsWith("21+"));
}

TEST_F(ItemWidgets, ASetHasItsLowestQualityAndIsGreenOnlyWhenComplete)
{
    ClothesSetInfo set;
    // The second part of the key is the quality. The Militia pieces worn below have qualities 5, 5
    // and 3, and the lowest picks this row.
    set.id = ClothesSetInfo::Key(1, 3);
    set.KyNang = 1;
    set.ChienPhap = 50;
    ClothesSetInfo::Add(set);

    // The active seal adds 12 percent to a stat it shares with the piece: 50 * 12 / 100 gives the
    // "(+6)" below.
    const Values sealed = {{QUALITY, 5}, {ACTIVE_SEAL_ID, MilitiaSeal}, {ACTIVE_SEAL_BONUS_PERCENT, 12}};
    const auto blade = Piece(MilitiaBlade, sealed);
    const auto helm = Piece(MilitiaHelm, sealed);
    EquipmentList worn{blade, helm, Piece(RangerHelm), MakeRef<Equipment>(), Piece(2, {{QUALITY, 3}})};
    // The list is trimmed in place: the Ranger helm is of another set and the empty piece of none,
    // so five entries become three. The steed is not worn and is listed in grey, as are the
    // bonuses of the incomplete set.
    UIHelper::SetEquipmentSet(first, second, *blade, worn);
    EXPECT_EQ(worn.size(), 3u);
    EXPECT_THAT(first.GetText(), StartsWith("<color=#FFD409FF>Militia Helm\nMilitia Armour\nMilitia Blade\n"
                                            "<color=#585858FF>Militia Steed</color>\n"));
    EXPECT_EQ(second.GetText(), "<color=#585858FF>Skill Level +1\nTactic Power +50(+6)</color>");

    // The seal shares no stat with the helm.
    for (const int clothes : {4, 5, 6})
        worn.push_back(Piece(clothes, {{QUALITY, 4}}));
    // `worn` still holds the three pieces left by the first call, so the three added here complete
    // the set. Their quality of 4 leaves the lowest at 3, and the same bonus row applies.
    UIHelper::SetEquipmentSet(first, second, *helm, worn);
    EXPECT_THAT(first.GetText(), Not(HasSubstr("585858")));
    EXPECT_EQ(second.GetText(), "<color=#00FF1EFF>Skill Level +1\nTactic Power +50</color>");

    // Without a list of worn pieces only the given piece counts as owned, here with the quality
    // passed as 3.
    UIHelper::SetEquipmentSet(first, second, helm->EquipmentInfo(), 3);
    EXPECT_THAT(first.GetText(), StartsWith("<color=#FFD409FF>Militia Helm\n<color=#585858FF>Militia Armour"));
    EXPECT_THAT(second.GetText(), StartsWith("<color=#585858FF>"));
}

TEST_F(ItemWidgets, SlotsLeadToTheirNeighbourAndTheirPieces)
{
    std::vector<std::string> walk;
    // The slot is assigned inside the call, so each name belongs to the slot just reached. The
    // seal leads into the ring of six but is not part of it: after the mount comes the helmet
    // again.
    for (int slot = EquipmentType::Seal; walk.size() < 7;)
        walk.push_back(UIHelper::EquipmentType(slot = UIHelper::GetNextEquipSlot(slot)));
    EXPECT_THAT(walk, ElementsAre("Helmet", "Armour", "Gloves", "Weapon", "Boots", "Mount", "Helmet"));

    const HeroModel hero;
    const WornEquipment gloves = UIHelper::GetChangeEquipmentInfo(hero, EquipmentType::Gloves);
    // Compares addresses, because the result must refer to the hero's own piece and attributes and
    // not to copies.
    EXPECT_EQ(gloves.Piece.Get(), &hero.Gloves());
    EXPECT_EQ(gloves.Attributes.Get(), &hero.AttGloves());
    EXPECT_FALSE(UIHelper::GetChangeEquipmentInfo(hero, EquipmentType::Seal).Piece);
}

TEST_F(ItemWidgets, ChatShowsWhatAPlayerTypedLiterally)
{
    // PlainText removes real markup, so a tag that survives it was shown as text. A yellow or
    // green italic wrapper around the whole message is honoured, but tags inside it, a red wrapper
    // and an unclosed one stay literal.
    for (const auto& [typed, shown] :
         {std::pair{"<size=120>big</size> &lt;", "<size=120>big</size> &lt;"},
          {"<color=#FFFF00><i>Join us</i></color>", "Join us"},
          {"<color=#7ED044><i>a</i></color><link=1><i>b</i></color>", "a</i></color><link=1><i>b"},
          {"<color=#FF0000><i>red</i></color>", "<color=#FF0000><i>red</i></color>"},
          {"<color=#FFFF00><i>open", "<color=#FFFF00><i>open"}})
        EXPECT_EQ(RichText::PlainText(Line("9", "Kestrel", typed)), std::string("Kestrel: ") + shown);

    // A line from user "0" has no name in front, and its markup is kept.
    EXPECT_EQ(Line("0", "System", "<b>Dawn</b>"), "<b>Dawn</b>");
    // The match starts at the minutes and leaves the hour out. VIP 3 gives sprite 2, and the link
    // carries the user id and the name, joined by a bar.
    EXPECT_THAT(Line("me", "Heron", "hi", 3, true),
                EndsWith(":02:03)</color></i> <sprite=2><b><link=\"me|Heron\"><color=#7ED044FF>"
                         "<font=fixed-name>Heron</font></color></link></b>: hi"));
}

TEST_F(ItemWidgets, ANameCannotLeaveItsLink)
{
    // Put into the markup as it is, the quote would end the link's attribute and the tags would
    // close the link early.
    const std::string name = "x\"></link><b>y";
    std::vector<std::string> tapped;
    Cell<ChatLine>("chat").Show(Line("9", name.c_str(), "hi"),
                                Owned([&](const std::string& href) { tapped.push_back(href); }));
    ui.Step();
    EXPECT_EQ(ui.Read("chat"), name + ": hi");
    const Rect label = ui.Find("chat/message").ScreenRect();
    // Taps a little in from the left edge, where the name is. The link must hand back the name
    // character for character.
    ui.TapAt({label.origin.x + 120, label.Center().y});
    EXPECT_THAT(tapped, ElementsAre("9|" + name));
}

// Opens the picker on a given list and keeps a weak handle to its grid. Taps are recorded in
// order, with null for a cell that holds no piece.
class EquipmentPicker : public CommonUi {
protected:
    void Open(const EquipmentList& pieces, int capacity)
    {
        // The capacity is synced before the dialog opens, so the grid is laid out for it from the
        // start.
        player.Client().NetSync(MsgDecode(SyncElement(ClientModel::PROP_INVENTORY).addInt(4, capacity)));
        // Captures `pieces` by reference, so this callback has to run before Open returns; the
        // wait below sees to that.
        OpenDialog<InventoryGridUI>("UI/InventoryGridUI", Owned([&](InventoryGridUI& picker) {
                                        picker.Show(pieces,
                                                    Owned([this](Ref<Equipment> piece) { chosen.push_back(piece); }));
                                        grid = picker.Grid();
                                    }));
        ui.WaitFor("InventoryGridUI/table");
    }

    Weak<InventoryGridEquipmentUI> grid;
    EquipmentList chosen;
};

TEST_F(EquipmentPicker, ReportsTheTappedEntryInTheChosenOrder)
{
    const auto takeOff = MakeRef<Equipment>();
    const auto blade = Piece(MilitiaBlade);
    const auto helm = Piece(RangerHelm, {{QUALITY, 4}});
    Open({blade, takeOff, helm}, 48);
    EXPECT_EQ(TableView(ui.Find("table")).RowCount(), 50);
    EXPECT_FALSE(ui.Shows("emptyNote"));
    // The entries were passed as blade, take-off, helm, but the grid puts the take-off entry first
    // and the helm of quality 4 before the blade. Cell 3 lies past the three entries and reports
    // null.
    for (const char* cell : {"table/InventoryCell[0]", "table/InventoryCell[1]", "table/InventoryCell[3]"})
        ui.Tap(cell);
    ui.Tap("filter");
    ui.Tap("'Strength'");
    // Sorting by strength moves the blade up to the cell where the helm was.
    ui.Tap("table/InventoryCell[1]");
    EXPECT_THAT(chosen, ElementsAre(takeOff, helm, nullptr, blade));

    // An entry for taking a piece off is nothing to wear, so the note appears although the list is
    // not empty.
    grid->Reload({takeOff}, true);
    EXPECT_TRUE(ui.Shows("emptyNote"));
    ui.Shot("common/equipment-picker-empty");
}

TEST_F(EquipmentPicker, ReachesEveryEntryOfAFullBag)
{
    EquipmentList pieces{MakeRef<Equipment>()};
    // The remainders mix looks without repeating them in step: qualities 1 to 5, stars 0 to 5,
    // levels 1 to 9, and a first socket that is locked, empty or holds gem 1 to 5.
    for (int id = 0; id < 50; ++id)
        pieces.push_back(
            Piece(1 + id % 36, {{QUALITY, 1 + id % 5}, {STAR, id % 6}, {LEVEL, 1 + id % 9}, {GEM_1, id % 7 - 1}}));
    Open(pieces, 50);
    ui.Shot("common/equipment-picker");
    // Cells exist only for rows near the view, so the last of the 51 entries, index 50, has none
    // until it is revealed.
    EXPECT_FALSE(grid->GetEquipCell(50));

    TableView(ui.Find("table")).RevealRow(50);
    ui.Step();
    // Taps a point on the screen and not the cell itself, so the row must really have been
    // scrolled into reach.
    ui.TapAt(grid->GetEquipCell(50)->GetNode().ScreenRect().Center());
    // Compares with the grid's own order, since sorting may have moved the piece that was passed
    // last.
    EXPECT_THAT(chosen, ElementsAre(grid->Equipments().back()));
}

} // namespace
} // namespace velmor
