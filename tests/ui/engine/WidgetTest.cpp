/*
 * Runs simulated player input and direct setter calls against widgets in laid-out scenes, then
 * checks the signals, texts, properties and pixels that result. Most tests take a typed handle
 * from the gallery, have its signals append formatted lines to one shared list, act through the UI
 * driver and compare the whole list at the end. That comparison covers order and number as well,
 * so a signal that comes twice or too early fails the test. Questions of layout and drawing use
 * small probe scenes instead, and the markup parser is tested without any scene.
 */
#include "base/Format.h"
#include "engine/Widgets.h"
#include "engine/scene/Opaque.h"
#include "engine/widgets/RichText.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <gmock/gmock.h>

#include <deque>
#include <numeric>

using namespace velmor;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Being an Owner itself, the fixture can wrap handlers with Owned and pass *this to the table's
// Bind and SetSource.
class Widgets : public testing::Test, public Owner {
protected:
    template <class T>
    T Get(const char* id)
    {
        return T(gallery.FindNode(id));
    }

    // The argument types are deduced from the signal, so one helper serves signals with or without
    // a payload. The format is captured by value because the handler runs long after this call has
    // returned; {0} in it stands for the signal's first argument.
    template <class... Args>
    void Record(Signal<Args...>& signal, std::string format)
    {
        signal.Add(Owned([this, format](Args... args) { events.push_back(Format(format, args...)); }));
    }

    // Members are built in this order, and each needs the one before: the driver takes its clock
    // from the services, and the gallery is opened by the driver.
    TestServices services;
    UiDriver ui{services.Clock()};
    Node gallery = ui.Open("UI/Gallery");
    std::vector<std::string> events;
};

TEST_F(Widgets, AButtonReportsPressHoldReleaseAndClickButNotADragAway)
{
    const auto button = Get<Button>("button");
    Record(button.OnPress(), "press");
    Record(button.OnHold(), "hold");
    Record(button.OnRelease(), "release");
    Record(button.OnClick(), "click");
    ui.Hold("button", 1);
    // The second argument is the point where the drag ends, not an offset, so the pointer leaves
    // the button before it is let go. That adds a press and a release but no click, whereas the
    // long hold before it still ended in one.
    ui.Drag(button.ScreenRect().Center(), {10, 10});
    EXPECT_THAT(events, ElementsAre("press", "hold", "release", "click", "press", "release"));
    EXPECT_ANY_THROW(ui.Tap("greyButton"));
}

TEST_F(Widgets, AButtonThatItsOwnPressHidesIsReleasedAndWorksAgain)
{
    const auto button = Get<Button>("button");
    // The button goes inactive in the middle of its own press, yet the release must still be
    // reported. The handler stays attached, so each tap hides the button anew and the loop has to
    // show it again.
    button.OnPress().Add(Owned([&] { button.SetActive(false); }));
    Record(button.OnPress(), "press");
    Record(button.OnRelease(), "release");
    // The second round proves that no pressed state is left over from the first, which would
    // swallow the next press.
    for (int twice = 0; twice < 2; ++twice) {
        ui.Tap("button");
        button.SetActive(true);
    }
    EXPECT_THAT(events, ElementsAre("press", "release", "press", "release"));
}

TEST_F(Widgets, AFieldTakesNoMoreKeysAfterEnterOrOnceItIsHidden)
{
    const auto input = Get<Input>("input");
    Record(input.OnEndEdit(), "end {0}");
    Record(input.OnSubmit(), "submit {0}");
    ui.Type("input", "a");
    ui.PressEnter();
    // The first Enter ended the edit, so this one has no edit to end or submit and must add
    // nothing.
    ui.PressEnter();
    ui.Type("input", "b");
    // The field has a fresh, unsubmitted edit when its parent is hidden. Neither the hiding nor
    // the Enter after it may raise an event, which is why no line with b is expected.
    gallery.SetActive(false);
    ui.PressEnter();
    EXPECT_THAT(events, ElementsAre("end a", "submit a"));
}

// At its limit a field refuses the key: it neither cuts its end nor sends the cursor to the front.
TEST_F(Widgets, AFullFieldRefusesAKeyAndKeepsItsTextAndCursor)
{
    // Each string is exactly as long as its field allows, 5 and 12 characters, so the very next
    // key is one too many.
    for (const auto& [box, full] : {std::pair{"input", "abcde"}, {"textBox", "abcdefghijkl"}}) {
        SCOPED_TRACE(box);
        ui.Type(box, full);
        ui.MoveCursor(-2);
        ui.Keys("XYZ");
        EXPECT_EQ(ui.Read(box), full);
        ui.PressBackspace();
        ui.Keys("Q");
        std::string expected = full;
        // For abcde the cursor stands after c once it has moved back by two. The refused XYZ leave
        // it there, Backspace takes the c, and Q goes in at index 5 - 3 = 2, giving abQde. A
        // cursor thrown to either end would put Q elsewhere.
        expected[expected.size() - 3] = 'Q';
        EXPECT_EQ(ui.Read(box), expected) << "the cursor stayed two from the end";
    }
}

TEST_F(Widgets, SettersRaiseTheirEventOnlyOnARealChangeAndNeverWhenSilent)
{
    const auto toggle = Get<Toggle>("toggle");
    const auto slider = Get<Slider>("slider");
    const auto input = Get<Input>("input");
    const auto dropdown = Get<Dropdown>("dropdown");
    Record(toggle.OnChanged(), "toggle {0}");
    Record(slider.OnChanged(), "slider {0}");
    Record(input.OnChanged(), "input {0}");
    Record(dropdown.OnChanged(), "dropdown {0}");
    // The values out of range are clamped before they are compared: 500 becomes 100 and index 9
    // becomes 2. The second round therefore finds the same values in place and raises nothing.
    for (int twice = 0; twice < 2; ++twice) {
        toggle.SetOn(false);
        slider.SetValue(500);
        input.SetText("a");
        dropdown.SetIndex(9);
    }
    // The silent setters do change the values, but none of these four calls may leave a line in
    // the list.
    toggle.SetOnSilently(true);
    slider.SetValueSilently(60);
    input.SetTextSilently("b");
    dropdown.SetIndexSilently(0);
    // Narrowing the range is not silent. The value no longer fits between 0 and 0, so it is pulled
    // to 0 and raises the last event expected.
    slider.SetRange(0, 0);
    EXPECT_THAT(events, ElementsAre("toggle 0", "slider 100", "input a", "dropdown 2", "slider 0"));
}

TEST_F(Widgets, TakeThePlayersInput)
{
    Record(Get<Toggle>("firstTab").OnChanged(), "first {0}");
    Record(Get<Toggle>("secondTab").OnChanged(), "second {0}");
    // The tab that was on reports first, then the new one. Tapping the selected tab again must not
    // switch it off, so the second tap adds no line.
    ui.Tap("secondTab");
    ui.Tap("secondTab");
    EXPECT_THAT(events, ElementsAre("first 0", "second 1"));

    ui.Slide("slider", 0.25f);
    EXPECT_EQ(Get<Slider>("slider").Value(), 25);

    // Markup typed by a player stays as plain characters, and the emoji at the end does not get
    // in.
    ui.Type("input", "<b>ế😀");
    EXPECT_EQ(ui.Read("input"), "<b>ế");
    // Everything but digits is dropped while typing, the sign and the point too, so 125 remains.
    // Amount then clamps that to its upper bound of 100.
    ui.Type("amount", "-1a2.5k");
    EXPECT_EQ(ui.Read("amount"), "125");
    EXPECT_EQ(Get<Input>("amount").Amount(0, 100), 100);
    ui.Type("textBox", "Two words");
    EXPECT_EQ(ui.Read("textBox"), "Two words");

    ui.Tap("dropdown");
    ui.Shot("kit/dropdown");
    // A name in single quotes finds a node by the text it shows rather than by its id.
    ui.Tap("'Third'");
    EXPECT_EQ(ui.Read("dropdown"), "Third");
}

TEST_F(Widgets, ATableKeepsOnlyTheCellsInViewAndFollowsItsList)
{
    std::vector<int> numbers(10'000);
    std::iota(numbers.begin(), numbers.end(), 0);
    const auto table = Get<TableView>("table");
    // The table goes on reading this very vector: the resize and clear below reach it through
    // ReloadData alone, with no new Bind.
    table.Bind<Button>(*this, numbers, [](Button cell, int number) { cell.SetCaption(Format("Row {0}", number)); });
    table.ReloadData();
    Get<Label>("paragraph")
        .SetText("<color=green>Rich</color> <b>text</b> <size=30>with</size> <u>a</u> sprite "
                 "<sprite name=\"icon/gold\">");
    ui.Shot("kit/gallery");

    const Vector2 middle = table.ScreenRect().Center();
    ui.Drag(middle, middle + Vector2{0, 250});
    EXPECT_FALSE(ui.Shows("'Row 0'"));
    table.ScrollToRow(9'999);
    EXPECT_TRUE(ui.Shows("'Row 9999'"));
    // Even after a drag and a jump across 10,000 rows only a handful of buttons may exist below
    // the table, so cells must be reused or removed, not piled up.
    EXPECT_LT(FindAll<Button>(table).Count(), 12);

    numbers.resize(2);
    table.ReloadData();
    EXPECT_EQ(ui.Read("table"), "Row 0 Row 1");
    numbers.clear();
    table.ReloadData();
    // With no rows left, the table shows a message of its own where the captions were.
    EXPECT_EQ(ui.Read("table"), "A table says why it is empty.");
}

TEST_F(Widgets, ATableMayBeReloadedWhileItFillsARow)
{
    std::vector<int> numbers{0, 1, 2};
    const auto table = Get<TableView>("table");
    table.Bind<Button>(*this, numbers, [&](Button cell, int number) {
        cell.SetCaption(Format("Row {0}", number));
        if (number == 1) {
            // The source shrinks from three rows to two while row 1 is still being filled, and the
            // table is reloaded from inside that fill. Neither 7 nor 8 equals 1, so the nested
            // reload does not start another.
            numbers = {7, 8};
            table.ReloadData();
        }
    });
    table.ReloadData();
    // A frame passes before the table is read, so a reload that is put off until the next frame
    // counts as well.
    ui.Step();
    EXPECT_EQ(ui.Read("table"), "Row 7 Row 8");
}

TEST_F(Widgets, AKeyedTableFillsOnlyTheRowsThatAReloadBrings)
{
    std::deque<int> numbers(100);
    std::iota(numbers.begin(), numbers.end(), 0);
    int fills = 0;
    const auto table = Get<TableView>("table");
    const auto fill = [&](int row) {
        ++fills;
        table.Dequeue<Button>().SetCaption(Format("Row {0}", numbers.at(row)));
    };
    // The key follows the number, not the row, so a number keeps its key when it moves up. Adding
    // 1 keeps the number 0 from turning into a null pointer.
    const auto key = [&](int row) { return reinterpret_cast<const void*>(intptr_t{numbers.at(row)} + 1); };
    table.SetSource(*this,
                    {.rowCount = [&] { return static_cast<int>(numbers.size()); }, .fillRow = fill, .rowKey = key});
    table.ReloadData();
    table.ScrollToRow(99);
    const std::string before = ui.Read("table");
    ASSERT_THAT(before, testing::EndsWith("Row 98 Row 99"));

    // The oldest goes and a newer comes, as in a chat: the rows that stay keep their cells and captions.
    fills = 0;
    // The count stays at 100, but every number moves up one row: 99 was in row 99 and is now in
    // row 98 with the same key. Only 100 has a key not seen before, hence the single fill expected
    // below.
    numbers.pop_front();
    numbers.push_back(100);
    table.ReloadData();
    table.ScrollToRow(99);
    EXPECT_EQ(fills, 1);
    const std::string after = ui.Read("table");
    EXPECT_THAT(after, testing::EndsWith("Row 99 Row 100"));
    // This fills the visible cells again by row index. Had a kept cell been left at the wrong row,
    // its caption would change here.
    table.RefreshVisibleRows();
    EXPECT_EQ(ui.Read("table"), after) << "each cell sits at the row it was filled for";

    // The table was scrolled to the end of 100 rows, a position that two rows no longer have, so
    // it must also come back into range.
    numbers = {5, 6};
    table.ReloadData();
    EXPECT_EQ(ui.Read("table"), "Row 5 Row 6");
}

TEST_F(Widgets, AnAnimationRaisesItsEventsOnTheFrameClock)
{
    const auto animator = Get<Animator>("animated");
    Record(animator.OnEvent("Half"), "half");
    Record(animator.OnFinished(), "{0} ended");
    animator.Play("spin");
    ui.Wait(0.4);
    EXPECT_THAT(events, ElementsAre());
    // The marker and the end both fall within this one step, and both must still be reported, once
    // each and in their order.
    ui.Skip(5);
    EXPECT_THAT(events, ElementsAre("half", "spin ended"));
}

TEST_F(Widgets, ALabelDrawsForeignMarkupLiterallyAndReportsLinks)
{
    const auto label = Get<Label>("paragraph");
    const std::string foreign = "<img src='http://127.0.0.1:9/x'>";
    // Each prefix is a tag the label does understand, so it vanishes from the text read while the
    // foreign tag after it stays visible.
    for (const std::string prefix : {"", "<b>", "<size=20>"}) {
        label.SetText(prefix + foreign);
        EXPECT_EQ(ui.Read("paragraph"), foreign);
        // Once the text has markup of its own, the foreign bracket must be handed on as an entity.
        // For the bare text the stored form is left open and only the visible result counts.
        if (!prefix.empty()) {
            EXPECT_THAT(label.Property<std::string>("text"), HasSubstr("&lt;img"));
        }
    }

    // The name tries to close the attribute and the link, to open a tag, and to be decoded once
    // too often: its last four characters must come back as &lt; and not as a bracket.
    const std::string name = "a\"></link><b>&lt;";
    Record(label.OnLinkClick(), "{0}");
    label.SetText(Format("<link=\"{0}\">{0}</link>", RichText::Escape(name)));
    EXPECT_EQ(ui.Read("paragraph"), name);
    const Rect rect = label.ScreenRect();
    ui.TapAt(rect.origin + Vector2{20, rect.size.y - 15});
    // This tap is at the same height but close to the right edge, past the end of the name. It
    // must report no link, so the list holds the name once.
    ui.TapAt(rect.origin + Vector2{rect.size.x - 5, rect.size.y - 15});
    EXPECT_THAT(events, ElementsAre(name));
    EXPECT_EQ(label.LinkAt(rect.origin + Vector2{20, rect.size.y - 15}), name);
}

TEST_F(Widgets, AGradientRunsDownEachLineAndALineWithoutHeightIsSkipped)
{
    const GradientLabel headline(ui.Open("GradientProbe").FindNode("headline"));
    headline.SetGradient(Color::Rgb(0xFF0000), Color::Rgb(0x0000FF));
    headline.SetText("I\n \nI");
    ui.Step();
    // Walks down the pixel rows and notes r or b only when the colour changes. Rows of mixed or no
    // colour count as a dot and are skipped. A line running from red to blue gives rb, so two
    // lines give rbrb, while a single gradient over the whole text would give just rb.
    std::string rows;
    for (const std::vector<Color>& row : ui.Pixels(headline.ScreenRect())) {
        const auto red = [](Color pixel) { return pixel.r > 0.7f && pixel.b < 0.3f; };
        const auto blue = [](Color pixel) { return pixel.b > 0.7f && pixel.r < 0.3f; };
        const char seen = std::ranges::any_of(row, red) ? 'r' : std::ranges::any_of(row, blue) ? 'b' : '.';
        if (seen != '.' && (rows.empty() || rows.back() != seen))
            rows += seen;
    }
    EXPECT_EQ(rows, "rbrb") << "each of the two lines from red to blue";
}

TEST_F(Widgets, OnlyAnOpaqueSquareRectangleOverTheWholeNodeHidesWhatIsUnderIt)
{
    const Node probe = ui.Open("OpaqueProbe");
    // Only two of the eleven nodes may be reported as hiding what lies below, so a check that says
    // yes too readily fails here, and one that never says yes fails on plain and backed.
    for (const auto& [id, hides] : std::vector<std::pair<const char*, bool>>{{"plain", true},
                                                                             {"seeThrough", false},
                                                                             {"rounded", false},
                                                                             {"shaded", false},
                                                                             {"faded", false},
                                                                             {"shrunk", false},
                                                                             {"backed", true},
                                                                             {"framed", false},
                                                                             {"backingHidden", false},
                                                                             {"backingFaded", false},
                                                                             {"picture", false}})
        EXPECT_EQ(HidesAllUnder(probe.FindNode(id)), hides) << id;
}

TEST_F(Widgets, ALabelShrinksOnlyTheTextThatIsTooWideAndGrowsBackWithRoom)
{
    const Node probe = ui.Open("FitProbe");
    const Label line(probe.FindNode("line"));
    line.SetText("Commander of the Northern Marches");
    // The width is set on the row around the label, and a render must follow before the label's
    // own figures are read, since they depend on the new layout.
    const auto shown = [&](float width) {
        probe.FindNode("row").SetWidth(width);
        ui.Render();
        return std::pair(line.Property<float>("contentWidth"), line.Property<bool>("truncated"));
    };
    const float natural = line.PreferredSize().x;
    // Room enough, a little short, far too short, then room again: shrunk rather than cut while it can be.
    EXPECT_FLOAT_EQ(shown(600).first, natural);
    const auto [shrunk, cut] = shown(natural * 0.85f);
    // The shrunk text only has to fit the width; it need not fill it exactly.
    EXPECT_LE(shrunk, natural * 0.85f);
    EXPECT_FALSE(cut);
    EXPECT_TRUE(shown(natural * 0.3f).second) << "smaller than the smallest size, it is cut off";
    // The smaller size must not stick: the natural width has to return after two rounds of
    // narrowing.
    EXPECT_FLOAT_EQ(shown(600).first, natural);
    EXPECT_FALSE(line.Property<bool>("truncated"));
}

TEST_F(Widgets, ALabelThatMayBeCutOffIsCutAtItsOwnSizeAndNeverShrinks)
{
    const Node probe = ui.Open("FitProbe");
    const Label preview(probe.FindNode("preview"));
    ui.Render();
    EXPECT_TRUE(preview.Property<bool>("truncated"));
    EXPECT_EQ(preview.Property<int>("fontSizeMode"), 0) << "fixed size";
    // The same label is switched while it is on screen, so the mode has to follow the property and
    // not be settled once at creation.
    preview.SetProperty("mayElide", false);
    ui.Render();
    EXPECT_EQ(preview.Property<int>("fontSizeMode"), 1) << "fitting its width";
}

// Only the kit's own folder keeps its ids to itself: a checkout or an install may lie below another of that name.
TEST_F(Widgets, ALayoutInAFolderNamedLikeTheKitKeepsItsIds)
{
    const Node probe = ui.Open("KitFolderProbe");
    EXPECT_EQ(Label(probe.FindNode("caption")).GetText(), "found");
    EXPECT_TRUE(probe.FindNode("button"));
    // An id that is not found yields a node that tests as false, so its absence can be checked
    // without an exception.
    EXPECT_FALSE(probe.FindNode("picture")) << "the kit's button's own";
}

TEST_F(Widgets, TextsStartFromTheThemeAndHeadingsSitLowerTheLargerTheirType)
{
    const Node probe = ui.Open("FitProbe");
    const Node heading = probe.FindNode("heading");
    const Node figure = probe.FindNode("figure");
    // Expected values are read from the theme through the probe, so a change to the theme's
    // colours or sizes does not break the test.
    EXPECT_EQ(figure.Property<Color>("color"), probe.Property<Color>("themeText"));
    EXPECT_EQ(figure.Property<Color>("styleColor"), probe.Property<Color>("themeShadow"));
    EXPECT_EQ(figure.Property<int>("minimumPixelSize"), probe.Property<int>("themeSmallest"));
    EXPECT_EQ(probe.Property<int>("figureSize"), probe.Property<int>("themeNormal"));
    EXPECT_EQ(heading.Property<Color>("color"), probe.Property<Color>("themeGold")) << "its own over the label's";
    // A seventh of the type's size, rounded.
    for (const auto& [size, padding] : {std::pair(26, 4.f), std::pair(32, 5.f), std::pair(20, 3.f)}) {
        // 26 / 7 is 3.71, 32 / 7 is 4.57 and 20 / 7 is 2.86, giving 4, 5 and 3. Cutting off the
        // fraction would give 3, 4 and 2, so all three sizes tell rounding from truncation.
        probe.SetProperty("headingSize", size);
        EXPECT_EQ(heading.Property<float>("topPadding"), padding) << size;
    }
    EXPECT_EQ(figure.Property<float>("topPadding"), 0);
    EXPECT_EQ(figure.Property<int>("style"), 0) << "plain";
    figure.SetProperty("outlined", true);
    EXPECT_EQ(figure.Property<int>("style"), 1) << "outlined";
    figure.SetProperty("outlined", false);
    EXPECT_EQ(figure.Property<int>("style"), 0);
}

TEST_F(Widgets, AWellIsLitWhileSelectedAndKeepsColoursOfItsOwn)
{
    const Node probe = ui.Open("FitProbe");
    const Node well = probe.FindNode("well");
    // Reads the fill, the rim and its width afresh on each call, so the three are compared
    // together and a partial change fails.
    const auto look = [&] {
        return std::tuple(well.Property<Color>("color"), probe.Property<Color>("wellRim"),
                          probe.Property<float>("wellRimWidth"));
    };
    const auto plain = std::tuple(probe.Property<Color>("themeWell"), probe.Property<Color>("themeWellRim"), 1.f);
    const auto lit = std::tuple(probe.Property<Color>("themePanelLight"), probe.Property<Color>("themeGold"), 2.f);
    EXPECT_EQ(look(), plain);
    well.SetProperty("selected", true);
    EXPECT_EQ(look(), lit);
    well.SetProperty("selected", false);
    EXPECT_EQ(look(), plain);
    EXPECT_NE(probe.FindNode("glassWell").Property<Color>("color"), probe.Property<Color>("themeWell"));
}

// Counts the pixels that are not exactly equal. The size of drawn sets the bounds, so wanted needs
// at least as many rows and columns; an empty drawn gives 0.
int Differing(const std::vector<std::vector<Color>>& drawn, const std::vector<std::vector<Color>>& wanted)
{
    int differing = 0;
    for (std::size_t y = 0; y < drawn.size(); ++y)
        for (std::size_t x = 0; x < drawn[y].size(); ++x)
            differing += drawn[y][x] == wanted[y][x] ? 0 : 1;
    return differing;
}

TEST_F(Widgets, AFaceIsShadedAsAGradientOfItsBaseWouldBeAndFollowsItsBase)
{
    const Node probe = ui.Open("FitProbe");
    const Node face = probe.FindNode("face");
    const Rect faceArea = face.ScreenRect();
    const Rect referenceArea = probe.FindNode("reference").ScreenRect();
    for (const Color base : {Color::Rgb(0x7A5530), Color::Rgb(0x2E7D54), Color::Rgb(0x55504C)}) {
        // Only the face is given the new base. The reference has to take it over from there, or it
        // could not match under all three colours.
        face.SetProperty("base", base);
        EXPECT_EQ(Differing(ui.Pixels(faceArea), ui.Pixels(referenceArea)), 0);
    }
}

TEST(RichText, LeavesWhatIsMalformedAsText)
{
    // Surplus closing tags vanish, but an opening tag with an unusable value stays as text: a
    // colour of five digits, a size that is no number or too large, a sprite name with a path. In
    // the last case the first bracket is text, the B tag goes despite its capital, the next
    // bracket is text, the entity is decoded and the empty tag stays.
    const std::pair<const char*, const char*> cases[] = {{"<color=#F00>a</color></color></b>", "a"},
                                                         {"1 < 2 <b", "1 < 2 <b"},
                                                         {"<color=#12345>a", "<color=#12345>a"},
                                                         {"<size=x>a<size=99999999999>", "<size=x>a<size=99999999999>"},
                                                         {"<sprite name=\"../x\">", "<sprite name=\"../x\">"},
                                                         {"<<B>>&LT;<>", "<><<>"}};
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(RichText::PlainText(text), plain);
}

TEST_F(Widgets, TheAuditFindsCutOffLabelsAndMissingTexts)
{
    Get<Button>("button").SetWidth(60);
    Get<Button>("button").SetCaption("Far too long to fit");
    Get<Label>("paragraph").SetText("CommomText_12");
    // Exactly two findings are allowed, so the rest of the gallery must give none. Their order is
    // not that of the changes above.
    EXPECT_THAT(ui.Audit(), ElementsAre(HasSubstr("missing text"), HasSubstr("cut off")));
}

} // namespace
