/*
 * Tests the helpers that turn game values into what a screen shows: durations, costs and limits
 * into text, names and colours into rich text, ids into sprites. Many cases sit on both sides of a
 * threshold, so a limit moved by one is noticed. The TextStyle tests call plain functions and need
 * no services; the UIHelperTest ones use the common fixture for its player data, labels and
 * sprites.
 */
#include "ui_common/UIHelper.h"

#include "data/tables/items/ItemInfo.h"
#include "engine/resources/AssetBundles.h"
#include "engine/widgets/RichText.h"
#include "framework/net/codec/FBEncode.h"
#include "state/models/ClientModel.h"
#include "support/ui/CommonUi.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using namespace UIHelper;
using testing::EndsWith;

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

class UIHelperTest : public CommonUi {};

TEST_F(UIHelperTest, TimersChangeTheirFormAtTheirThresholds)
{
    player.Client().Sync(MsgDecode(FBEncode().addObject(ClientModel::PROP_GAME, FBEncode().addInt(51, 5))));
    // 90061 seconds are 25 hours, a minute and a second, and RunningTimer does not turn hours into
    // days. RunningTimer2 gives 49 hours as 2 days but RunningTimer4 as 3, so the two round
    // differently. OfflineTime keeps only its largest unit and drops the rest: 30 days are 4w, and
    // one day more is 1M. Its days begin at 25 hours, so a second less still reads 24h.
    const std::tuple<std::string (*)(std::int64_t), int, std::string> cases[] = {
        {RunningTimer, 0, "0:00:00"},
        {RunningTimer, 90061, "25:01:01"},
        {RunningTimerSkip, 299, "<color=#AF17BFFF>0:04:59</color>"},
        {RunningTimerSkip, 300, "0:05:00"},
        {RunningTimer2, 49 * Hour - 1, "48:59:59"},
        {RunningTimer2, 49 * Hour, "2 days"},
        {RunningTimer3, Hour - 1, "59:59"},
        {RunningTimer3, Hour, "1:00:00"},
        {RunningTimer4, 25 * Hour - 1, "24:59:59"},
        {RunningTimer4, 49 * Hour - 1, "2 days"},
        {RunningTimer4, 49 * Hour, "3 days"},
        {RunningTimer5, Day, "1d 0:00:00"},
        {OfflineTime, 59, "59s"},
        {OfflineTime, 60, "1m"},
        {OfflineTime, 25 * Hour - 1, "24h"},
        {OfflineTime, 25 * Hour, "1d"},
        {OfflineTime, 8 * Day, "1w"},
        {OfflineTime, 30 * Day, "4w"},
        {OfflineTime, 31 * Day, "1M"}};
    for (const auto& [format, seconds, expected] : cases)
        EXPECT_EQ(format(seconds), expected) << seconds;
}

TEST_F(UIHelperTest, CostsTurnRedOnlyWhenShortAndLimitsWhenReached)
{
    // Having exactly the cost is enough, so equal amounts are the edge to check.
    EXPECT_EQ(CostText(1000, 1000), "<color=#E8D18EFF>1,000</color>");
    // The needed count is the first argument but is written last: 3 of the 5 needed is red, 5 of 5
    // green.
    EXPECT_EQ(RequireMaterialCount(5, 3), "<color=#FF0000FF>3</color>/5");
    EXPECT_EQ(RequireMaterialCount(5, 5), "<color=#00FF1EFF>5</color>/5");

    const Label label(ui.Open("Label"));
    SetCost2(100, 100, label);
    EXPECT_EQ(label.GetText(), "100");
    SetLimitValue(9, 10, label);
    EXPECT_EQ(label.GetText(), "9/10");
    // The reverse of a cost: 10 of 10 is red here, while a cost that is just met stays plain.
    SetLimitValue(10, 10, label);
    EXPECT_EQ(label.GetText(), "<color=#FF0000FF>10/10</color>");
}

TEST(TextStyle, TagsAreRemovedAndNamesCannotBringAny)
{
    // An angle bracket standing alone is text and stays; only the tags go.
    EXPECT_EQ(RemoveRichTextFormat("a > <b>x</b> < y"), "a > x < y");
    const std::string name = "</font><size=90>{0}";
    // Once fixed, a name full of tags and with a placeholder reads back from rich text exactly as
    // it was typed.
    EXPECT_EQ(RichText::PlainText(FixStringName(name)), name);
    // Parts outside 0 to 1 are clamped to FF and 00. The last is cut, not rounded: 0.999 * 255 is
    // 254.7, which gives FE.
    EXPECT_EQ(ToRGBHex({1.5f, -0.2f, 0.999f}), "#FF00FE");
    // The packed number runs red, green, blue, alpha from its highest byte down, so 0x44 is the
    // alpha.
    EXPECT_EQ(ToColor(0x11223344), Color::Rgb(0x112233).WithAlpha(0x44 / 255.f));
}

TEST(TextStyle, ANameIsCutAtTwentyFourUnitsWhateverItsLength)
{
    const auto repeat = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    // Up to 24 units a name stays whole; a longer one keeps at most 23 and ends in an ellipsis.
    // Units are those of UTF-16, so an emoji takes two: eleven make 22, and a twelfth would make
    // 24 and leave no room for the mark. A byte that is not valid UTF-8 becomes one replacement
    // character and counts as one unit.
    const std::pair<std::string, std::string> cases[] = {
        {repeat("a", 24), repeat("a", 24)},
        {repeat("a", 25), repeat("a", 23) + "\u2026"},
        {repeat("\u00E9", 100'000), repeat("\u00E9", 23) + "\u2026"},
        // A pair of surrogates stays whole: the cut falls before it.
        {repeat("a", 22) + repeat("\U0001F600", 3), repeat("a", 22) + "\u2026"},
        {repeat("\U0001F600", 50'000), repeat("\U0001F600", 11) + "\u2026"},
        {repeat("\xFF", 100'000), repeat("\uFFFD", 23) + "\u2026"},
    };
    // The message quotes only the first 40 bytes, since some names are 100,000 characters long.
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(ShortName(name), shown) << name.substr(0, 40);
}

TEST(TextStyle, ANamedColourKeepsItsSpellingInATagAndGivesAWidgetItsValue)
{
    // The tag repeats the spelling to the letter, so two greens that differ only in the case of
    // their digits give different tags.
    const std::pair<NamedColor, std::string_view> tags[] = {{TextColor::Gain, "<color=#00ff00>3</color>"},
                                                            {TextColor::GainCaps, "<color=#00FF00>3</color>"},
                                                            {TextColor::Green, "<color=green>3</color>"},
                                                            {TextColor::Enough, "<color=#00FF1EFF>3</color>"}};
    for (const auto& [color, tag] : tags)
        EXPECT_EQ(Colored("3", color), tag);
    EXPECT_EQ(TextColor::Lost.Digits(), "C00000FF");
    EXPECT_EQ(Color(TextColor::Gold), Color::Rgb(0xE8D18E));
    EXPECT_EQ(Color(NamedColor("#11223344")), ToColor(0x11223344));
    // This colour is spelled as a word, so there are no digits to make a value from.
    EXPECT_THROW(static_cast<void>(Color(TextColor::Green)), std::logic_error);
}

TEST_F(UIHelperTest, HeroesAndItemsWithoutPicturesOfTheirOwnBorrowOne)
{
    // The slash belongs to the check: without it, 40 would also match a picture named 140. Heroes
    // 40 and 153 have their own picture, 138 and 154 borrow 2000, and 400 borrows 153.
    for (const auto& [hero, picture] :
         {std::pair{40, "/40"}, {138, "/2000"}, {153, "/153"}, {154, "/2000"}, {400, "/153"}})
        EXPECT_THAT(GetHeroIcon(hero).name, EndsWith(picture)) << hero;

    // A copy, because the table is cleared before the changed item is put back. That leaves this
    // one row in it, so the id looked up last is unknown.
    ItemInfo hidden = ItemInfo::Get(22);
    EXPECT_THAT(GetItemIcon(hidden.id).name, EndsWith("item22"));
    hidden.Visible = hidden.Usable = 0;
    ItemInfo::Clear();
    ItemInfo::Add(hidden);
    EXPECT_THAT(GetItemIcon(hidden.id).name, EndsWith("item9999"));
    EXPECT_THAT(GetItemIcon(123456).name, EndsWith("item9999"));
}

TEST_F(UIHelperTest, LoadingSpritesEndsAlsoWhenTheBundlesFail)
{
    RoutineOwner owner;
    const auto load = [&] {
        const RoutineHandle loading = owner.StartRoutine(LoadUISprites());
        ui.WaitUntil([&] { return !loading.IsRunning(); }, "the sprites");
    };
    // First only the atlas is gone and the load brings it back, which shows that the failure
    // further down comes from the reset.
    services->Bundles().Unload("atlas");
    load();
    EXPECT_TRUE(GetGemIcon(1));

    // After this the load cannot succeed. Its routine must still end, and the icons are then empty
    // rather than an error.
    services->Bundles().Reset();
    load();
    EXPECT_FALSE(GetGemIcon(1));
    EXPECT_FALSE(GetEquipmentIcon(1));
}

} // namespace
} // namespace velmor
