/*
 * Plays the user of an offscreen scene: moves the manual clock and the scene frame by frame, sends
 * input to the window and reads what is shown. `Frame` runs one frame, `Skip` surrounds it with
 * holds for outstanding replies, and the waits are built on `Step`. Input to a path goes through
 * `Reach`, which waits until the item stands still, scrolls to it and audits the screen. A wait in
 * vain or an unusable control ends in `Fail`, which saves a picture and throws. Layout faults are
 * recorded as test failures, and the test goes on.
 */
#include "support/ui/UiDriver.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/Services.h"
#include "engine/core/Clock.h"
#include "engine/resources/Resources.h"
#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/PressTarget.h"
#include "engine/scene/qt/Stage.h"
#include "engine/widgets/qt/ControlItem.h"
#include "engine/widgets/qt/Flickable.h"
#include "support/ui/ScreenSearch.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace velmor {
namespace {

constexpr qint64 LongestHoldMilliseconds = 60'000;
constexpr int StillFrames = 4;

QString ProjectFolder()
{
    // The project lies four levels above the share folder. The path is shortened as text, without
    // looking at the disk.
    return QDir::cleanPath(ToQString(Resources::DefaultShareFolder()) + "/../../../..");
}

QQuickItem& Root()
{
    return Stage::Current().Root();
}

QPointF ToWindow(Vector2 screenPoint)
{
    // Screen points count from the bottom and items from the top: with a root 720 high, a y of 100
    // becomes 620 before the mapping to the scene.
    return Root().mapToScene({screenPoint.x, Root().height() - screenPoint.y});
}

void SendPointer(QEvent::Type type, QPointF position)
{
    // Far enough apart never to make a double click.
    static ulong timestamp = 0;
    timestamp += type == QEvent::MouseButtonPress ? 1000 : 100;
    QWindow& window = Stage::Current().window;
    // Synchronous delivery means that the window has handled the event on return, so a caller can
    // look at the pressed state or the grabber at once. The first button argument is what is held
    // down afterwards, the second what changed: a release holds none, a move changes none.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        &window, timestamp, position, window.mapToGlobal(position),
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
}

void SendKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&Stage::Current().window, &event);
    }
}

bool TakesTaps(QQuickItem* item)
{
    return qobject_cast<ButtonItem*>(item) || qobject_cast<InputItem*>(item);
}

QQuickItem* ControlFor(QQuickItem& item)
{
    // The list begins with the item itself, so a button is its own control. Otherwise the first
    // control inside it counts, and after that the nearest one around it: the path of a label in a
    // button leads to the button. Null if there is none.
    const std::vector<QQuickItem*> inside = ShownItems(item);
    if (const auto found = std::ranges::find_if(inside, TakesTaps); found != inside.end())
        return *found;
    QQuickItem* around = &item;
    while (around && !TakesTaps(around))
        around = around->parentItem();
    return around;
}

void ScrollIntoView(const QQuickItem& item)
{
    // Goes from the inner scroll view to the outer ones and measures again at each, since the
    // inner one may just have moved the item. A view that already shows all of it stays put.
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (Flickable::Is(*above) && !SceneRect(*above).contains(SceneRect(item)))
            Flickable(*above).CenterOn(item);
}

/// Changes while the item, or anything that fills much of it, moves or fades.
std::vector<qreal> Pose(QQuickItem& item)
{
    std::vector<qreal> pose;
    const auto add = [&](const QQuickItem& part) {
        const QRectF rect = SceneRect(part);
        pose.insert(pose.end(), {rect.x(), rect.y(), rect.width(), part.opacity()});
    };
    add(item);
    // A dialog's root can stand still while its panel moves, so large children count as well. In
    // an item of 400 by 200, a child needs an area of more than 8000.
    for (const QQuickItem* child : item.childItems())
        if (child->isVisible() && child->width() * child->height() > item.width() * item.height() / 10)
            add(*child);
    return pose;
}

} // namespace

UiDriver::UiDriver(ManualClock& clock, SceneOptions options) : clock(clock)
{
    // Qt reads these variables as it starts up, so they are set before the scene is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Set whatever the caller passed, because the driver runs the frames itself.
    options.stepped = true;
    scene.emplace(options);
    scene->GetStage().layouts.AddFolder(ProjectFolder() + "/tests/ui/layouts");
    scene->GetStage().window.requestActivate();
    // Activation arrives as an event. It is handled here, so that the window can take keys from
    // the start.
    QCoreApplication::processEvents();
}

UiDriver::~UiDriver() = default;

Node UiDriver::Open(std::string_view layout)
{
    const Node node = scene->Instantiate(layout, scene->Root());
    // A layout without a width or a height of its own would show nothing, so it gets its parent's
    // size.
    if (!node.Size().x || !node.Size().y)
        node.FillParent();
    Step();
    return node;
}

void UiDriver::HoldClocksWhile(std::function<bool()> condition)
{
    isBusy = std::move(condition);
}

void UiDriver::Frame(double seconds)
{
    // The clock moves first, so that events and the scene see the same new time. Layouts are
    // updated last, so that a test finds the changes of this frame already laid out.
    clock.Advance(seconds);
    QCoreApplication::processEvents();
    // `processEvents` leaves out objects given to `deleteLater`, and no event loop returns here to
    // remove them. Without this call they would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scene->Frame(seconds);
    scene->UpdateLayouts();
}

void UiDriver::Skip(double seconds)
{
    const auto holdWhileBusy = [this] {
        QElapsedTimer held;
        held.start();
        // Frames of zero seconds let replies be handled while game time stands still. The limit is
        // real time, as the manual clock would not reach it.
        while (Services::Current().IsBusy() || (isBusy && isBusy())) {
            if (held.hasExpired(LongestHoldMilliseconds))
                Fail("A reply never came");
            QThread::usleep(200);
            Frame(0);
        }
    };
    // The first hold settles what was sent since the last frame, such as a request from a tap,
    // before time moves. The second settles what the frame itself sent, so the caller sees the
    // replies too.
    holdWhileBusy();
    Frame(seconds);
    holdWhileBusy();
}

void UiDriver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        Skip(FrameSeconds);
}

void UiDriver::Wait(double seconds)
{
    // Rounded to whole frames: zero seconds, or less than half a frame, runs none.
    Step(RoundToInt(seconds / FrameSeconds));
}

void UiDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds)
{
    // The condition is asked before the first step, so one that already holds costs no frame. Only
    // game time counts, not the real time spent in holds.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited > seconds)
            Fail(Format("Waited in vain for {0}", what));
        Step();
    }
}

Node UiDriver::WaitFor(std::string_view path, double seconds)
{
    Node node;
    std::vector<qreal> pose;
    int stillFor = 0;
    const auto standsStill = [&] {
        node = Find(path);
        const std::vector<qreal> before = std::exchange(pose, node ? Pose(ItemOf(node)) : std::vector<qreal>());
        // The first sighting has no earlier pose to match and counts as 0. Four equal poses must
        // follow, so the item is returned at its fifth sighting at the earliest. If it moves or
        // goes away, the count starts again.
        stillFor = node && pose == before ? stillFor + 1 : 0;
        return stillFor == StillFrames;
    };
    WaitUntil(standsStill, path, seconds);
    return node;
}

void UiDriver::WaitUntilGone(std::string_view path, double seconds)
{
    WaitUntil([&] { return !Shows(path); }, Format("{0} to go", path), seconds);
}

Node UiDriver::Find(std::string_view path)
{
    return NodeOf(Search(Root(), path));
}

std::vector<Node> UiDriver::FindAll(std::string_view path)
{
    std::vector<Node> nodes;
    for (QQuickItem* item : SearchAll(Root(), path))
        nodes.push_back(NodeOf(item));
    return nodes;
}

std::string UiDriver::Read(std::string_view path)
{
    QQuickItem* item = Search(Root(), path);
    if (!item)
        Fail(Format("{0} is not shown", path));
    // An input field gives its own text. From anything else, the labels that are not empty are
    // joined in tree order: "Level" and "5" read as "Level 5".
    if (const auto* input = qobject_cast<InputItem*>(item))
        return input->text.toStdString();
    std::vector<std::string> texts;
    for (QQuickItem* part : ShownItems(*item))
        if (IsLabel(*part) && !PlainTextOf(*part).isEmpty())
            texts.push_back(PlainTextOf(*part).toStdString());
    return Join(texts, " ");
}

bool UiDriver::ShowsText(std::string_view text)
{
    return std::ranges::any_of(ShownItems(Root()), [wanted = ToQString(text)](QQuickItem* item) {
        // One label has to contain the whole text, and case matters here, unlike in a quoted path
        // step.
        return IsLabel(*item) && PlainTextOf(*item).contains(wanted);
    });
}

Node UiDriver::Reach(std::string_view path)
{
    const Node node = WaitFor(path);
    ScrollIntoView(ItemOf(node));
    // The step lets the scrolling take effect before the screen is audited. It may also remove the
    // item, so the node is tested again before anyone presses it.
    Step();
    FailOnFaults();
    if (!node)
        Fail(Format("{0} went away", path));
    return node;
}

Node UiDriver::Press(std::string_view path)
{
    QQuickItem* control = ControlFor(ItemOf(Reach(path)));
    if (!control)
        Fail(Format("{0} is no control", path));
    // The button stays down on return, and the caller has to release it.
    SendPointer(QEvent::MouseButtonPress, SceneRect(*control).center());
    const QQuickItem* grabber = control->window()->mouseGrabberItem();
    const auto* button = qobject_cast<ButtonItem*>(control);
    // A button shows by its own state that the press arrived. For an input field, the item that
    // grabbed the mouse must lie inside it.
    if (button ? !button->pressed : !control->isAncestorOf(grabber))
        Fail(Format("{0} is covered or not interactable; the press went to {1}", path,
                    grabber ? NodeOf(const_cast<QQuickItem*>(grabber)).Describe() : "nothing"));
    return NodeOf(control);
}

void UiDriver::Tap(std::string_view path)
{
    Hold(path, 0);
}

void UiDriver::Hold(std::string_view path, double seconds)
{
    // The point is fixed before the wait, so the release comes where the press was, even if the
    // control has moved since.
    const QPointF position = ToWindow(Press(path).ScreenRect().Center());
    Wait(seconds);
    SendPointer(QEvent::MouseButtonRelease, position);
    Step();
}

void UiDriver::TapAt(Vector2 screenPoint)
{
    // Nothing checks what lies at this point, so a tap on empty space is no failure.
    SendPointer(QEvent::MouseButtonPress, ToWindow(screenPoint));
    SendPointer(QEvent::MouseButtonRelease, ToWindow(screenPoint));
    Step();
}

void UiDriver::Drag(Vector2 from, Vector2 to)
{
    constexpr int Moves = 8;
    SendPointer(QEvent::MouseButtonPress, ToWindow(from));
    // The last moves stay put, so that nothing is flung.
    for (int move = 1; move <= Moves + 3; ++move) {
        // Each move gets a frame of its own, so that the scene sees a path and not a jump. Move 4
        // of 8 is halfway.
        SendPointer(QEvent::MouseMove, ToWindow(Lerp(from, to, Ratio(move, Moves))));
        Step();
    }
    SendPointer(QEvent::MouseButtonRelease, ToWindow(to));
    Step();
}

void UiDriver::Slide(std::string_view path, float position)
{
    const std::vector<QQuickItem*> parts = ShownItems(ItemOf(Reach(path)));
    const auto found = std::ranges::find_if(parts, [](QQuickItem* part) { return qobject_cast<SliderItem*>(part); });
    if (found == parts.end())
        Fail(Format("{0} is no slider", path));
    const auto& slider = static_cast<SliderItem&>(**found);
    // `position` runs from 0 to 1 between the insets. On a slider 220 wide with an inset of 10,
    // 0.25 lies at 10 + 200 * 0.25 = 60.
    const QPointF point =
        slider.mapToScene({slider.inset + (slider.width() - 2 * slider.inset) * position, slider.height() / 2});
    SendPointer(QEvent::MouseButtonPress, point);
    // Checked before the release, which gives up the grab.
    if (slider.window()->mouseGrabberItem() != &slider)
        Fail(Format("{0} is covered or not interactable", path));
    SendPointer(QEvent::MouseButtonRelease, point);
    Step();
}

void UiDriver::Type(std::string_view path, std::string_view text)
{
    Tap(path);
    // Selects the old text, so that the first character typed replaces it. An empty text types
    // nothing, so the selection is deleted by a key instead.
    SendKey(Qt::Key_A, {}, Qt::ControlModifier);
    if (text.empty())
        SendKey(Qt::Key_Backspace);
    Keys(text);
}

void UiDriver::Keys(std::string_view text)
{
    // One key event per code point: a character that takes two UTF-16 units, such as U+1F600,
    // still arrives whole. The text goes to whatever has the focus.
    for (const char32_t character : DecodeUtf8(text))
        SendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    Step();
}

void UiDriver::PressBackspace()
{
    SendKey(Qt::Key_Backspace);
    Step();
}

void UiDriver::MoveCursor(int steps)
{
    // The sign gives the direction: -3 presses the left key three times.
    for (int step = 0; step < std::abs(steps); ++step)
        SendKey(steps < 0 ? Qt::Key_Left : Qt::Key_Right);
    Step();
}

void UiDriver::PressEnter()
{
    SendKey(Qt::Key_Return);
    Step();
}

void UiDriver::PressBack()
{
    SendKey(Qt::Key_Escape);
    Step();
}

bool UiDriver::Takes(std::string_view path)
{
    const Node node = Find(path);
    const std::vector<Node> controls = Controls();
    // The path must lead to the control itself. Unlike `Tap`, this neither waits nor looks for a
    // control around a label.
    return node && std::ranges::find(controls, node) != controls.end();
}

void UiDriver::ExpectTidy(std::string_view where)
{
    const std::vector<std::string> faults = Audit();
    // Reports faults that `FailOnFaults` has already reported as well, since here they are tied to
    // a place.
    EXPECT_TRUE(faults.empty()) << where << ": " << testing::PrintToString(faults);
}

std::vector<std::string> PathsIn(std::string_view screen, std::initializer_list<std::string_view> controls)
{
    std::vector<std::string> paths;
    for (const std::string_view control : controls)
        paths.push_back(Format("{0}/{1}", screen, control));
    return paths;
}

void UiDriver::TapEachAndClose(const std::vector<std::string>& paths, std::span<const char* const> dialogs,
                               std::string_view keep, const std::function<void()>& afterTap)
{
    for (const std::string& path : paths) {
        // A control that is absent, disabled or covered at this moment is passed over without a
        // failure.
        if (!Takes(path))
            continue;
        Tap(path);
        Wait(0.5);
        // Runs before the audit, so what it changes on the screen is audited too.
        if (afterTap)
            afterTap();
        ExpectTidy(path);
        CloseWithBack(dialogs, keep);
    }
}

void UiDriver::CloseWithBack(std::span<const char* const> dialogs, std::string_view keep)
{
    constexpr int MostPresses = 12;
    for (int presses = 0; presses < MostPresses; ++presses) {
        // Asked before each press, because one press too many would act on the screen underneath.
        // `keep` is compared by its text, and that dialog may stay open.
        if (std::ranges::none_of(dialogs, [&](const char* name) { return name != keep && Shows(name); }))
            return;
        PressBack();
        Wait(0.5);
    }
    ADD_FAILURE() << "the back key leaves a dialog open";
}

std::vector<Node> UiDriver::Controls()
{
    QQuickItem& screen = *Root().window()->contentItem();
    // A press at the middle, inside the window, must reach the control or a part of it that is no control of its own.
    const auto reached = [&](QQuickItem& control) {
        const QPointF middle = SceneRect(control).center();
        if (!screen.boundingRect().contains(screen.mapFromScene(middle)))
            return false;
        // A control whose middle lies under something else that takes the press is left out, even
        // though it is shown and enabled.
        return PressedControlAt(screen, middle) == &control;
    };
    std::vector<Node> controls;
    for (QQuickItem* item : ShownItems(Root()))
        if (const auto* control = qobject_cast<ControlItem*>(item);
            control && control->interactable && item->isEnabled() && reached(*item))
            controls.push_back(NodeOf(item));
    return controls;
}

std::vector<std::string> UiDriver::ShownControllers()
{
    QQuickItem& screen = *Root().window()->contentItem();
    const QRectF onScreen = SceneRect(screen);
    std::vector<std::string> names;
    // A row scrolled out of its table is there but not seen.
    const auto seen = [&](const QQuickItem& item) {
        // Starts with the part on the screen and cuts it down at each clipping ancestor. A row
        // from y 500 to 560 in a table that ends at 480 is left with nothing. A row that is partly
        // visible still counts.
        QRectF visible = SceneRect(item) & onScreen;
        for (const QQuickItem* above = item.parentItem(); above && !visible.isEmpty(); above = above->parentItem())
            if (above->clip())
                visible &= SceneRect(*above);
        return !visible.isEmpty();
    };
    for (QQuickItem* item : ShownItems(Root())) {
        const NodeState* state = NodeState::Existing(*item);
        if (!state || !state->HasControllers() || !seen(*item))
            continue;
        if (!state->controllerName.isEmpty())
            names.push_back(state->controllerName.toStdString());
        for (const QString& name : state->otherControllerNames)
            names.push_back(name.toStdString());
    }
    return names;
}

std::vector<std::string> UiDriver::Audit()
{
    // A test may have changed something since the last frame, and the audit would otherwise
    // measure old positions.
    scene->UpdateLayouts();
    return AuditScreen(Root());
}

void UiDriver::FailOnFaults()
{
    for (const std::string& fault : Audit())
        if (std::ranges::find(reportedFaults, fault) == reportedFaults.end())
            ADD_FAILURE() << reportedFaults.emplace_back(fault);
}

void UiDriver::Shot(std::string_view name)
{
    Step();
    // The picture is written before the faults are reported, so it is there to look at when they
    // are.
    Save(name);
    FailOnFaults();
}

void UiDriver::ShotWhenStill(std::string_view name)
{
    constexpr double AnimationsEnd = 0.5;
    Wait(AnimationsEnd);
    Shot(name);
}

void UiDriver::Save(std::string_view name)
{
    const QFileInfo file(ProjectFolder() + "/build/shots/" + ToQString(name) + ".png");
    // A name may contain slashes, so the folder of the picture is made along with those above it.
    file.dir().mkpath(".");
    // For PNG, Qt takes a higher quality as less compression: the file is larger and sooner
    // written, with the same pixels.
    constexpr int QuickCompression = 80;
    if (!scene->GetStage().window.grabWindow().save(file.filePath(), nullptr, QuickCompression))
        ADD_FAILURE() << "Could not write " << file.filePath().toStdString();
}

void UiDriver::ResizeWindow(Vector2 pixels)
{
    scene->GetStage().window.resize(ToInt(pixels.x), ToInt(pixels.y));
    // Delivers the resize before returning, so that the next call sees the new size.
    QWindowSystemInterface::flushWindowSystemEvents();
}

void UiDriver::Render()
{
    scene->GetStage().Render();
}

std::vector<std::vector<Color>> UiDriver::Pixels(const Rect& area)
{
    Render();
    const QImage shot = scene->GetStage().window.grabWindow();
    // The area's origin is its lower left corner, so the height is added to get the top. The first
    // row returned is the topmost.
    const QPointF topLeft = ToWindow(area.origin + Vector2{0, area.size.y});
    std::vector<std::vector<Color>> rows(static_cast<std::size_t>(area.size.y));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (int x = 0; x < static_cast<int>(area.size.x); ++x) {
            const QPointF point = topLeft + QPointF(x, static_cast<qreal>(y));
            // The image has device pixels: at a ratio of 2, the point 15 is read from pixel 30.
            const QColor pixel = shot.pixelColor((point * shot.devicePixelRatio()).toPoint());
            rows[y].push_back({pixel.redF(), pixel.greenF(), pixel.blueF(), pixel.alphaF()});
        }
    return rows;
}

void UiDriver::Fail(const std::string& problem)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // The name of a test with parameters contains a slash, which would make a folder:
    // "Opens/notch" is saved as "failed/Opens-notch". Outside a test there is no name to take.
    const std::string shot = "failed/" + Replace(test ? test->name() : "benchmark", "/", "-");
    Save(shot);
    throw std::runtime_error(Format("{0} (see build/shots/{1}.png)", problem, shot));
}

std::vector<std::string> AllLayouts()
{
    std::vector<std::string> names;
    for (QDirIterator entry(ProjectFolder() + "/assets/ui", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         entry.hasNext();) {
        QFile file(entry.next());
        // A file that cannot be opened counts as not abstract, so it stays in the list.
        const bool isAbstract = file.open(QFile::ReadOnly) && file.readAll().contains("// Abstract");
        if (!isAbstract && !file.fileName().contains(u"/ui/kit/"))
            names.push_back(entry.fileInfo().baseName().toStdString());
    }
    // The iterator promises no order, so sorting gives the same list on every machine.
    std::ranges::sort(names);
    return names;
}

} // namespace velmor
