#pragma once

#include "engine/scene/Scene.h"
#include "support/ErrorWatch.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// The paths of these controls under `screen`.
std::vector<std::string> PathsIn(std::string_view screen, std::initializer_list<std::string_view> controls);

class ManualClock;

/// Runs a real scene without a display, on a stepped clock, and acts on it as a player does.
///
/// A path such as "FarmUI/buttonUpgrade" or "table/HeroCell[2]/name" is a chain of ids, layout names and controller
/// names, each somewhere below the one before. Only what is shown counts. `[n]` picks among several in reading order,
/// from 0; without it the frontmost is taken. A step in quotes, "'Upgrade'", is a label that reads so.
///
/// An action that cannot be done throws, with a screenshot in build/shots/failed/. Any logged error, QML warning or
/// missing sprite fails the test, and each tap and screenshot first audits the screen.
class UiDriver {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    /// Needs `Services` (a `TestServices`), whose clock it steps along with the frames.
    explicit UiDriver(ManualClock& clock, SceneOptions options = {});
    ~UiDriver();

    Scene& GetScene() { return *scene; }
    ErrorWatch& Errors() { return errors; }

    /// Instantiates a layout over the whole screen. The layouts in tests/ui/layouts/ are known too.
    Node Open(std::string_view layout);

    /// While this says yes, frames run but no time passes: for a reply that is on its way.
    void HoldClocksWhile(std::function<bool()> isBusy);

    void Step(int frames = 1);
    /// Frame by frame.
    void Wait(double seconds);
    /// In one long frame, for timers of minutes or hours.
    void Skip(double seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 10);
    /// Until it is shown and has stopped moving.
    Node WaitFor(std::string_view path, double seconds = 10);
    void WaitUntilGone(std::string_view path, double seconds = 10);

    /// Null when it is not shown.
    Node Find(std::string_view path);
    std::vector<Node> FindAll(std::string_view path);
    bool Shows(std::string_view path) { return static_cast<bool>(Find(path)); }
    /// What a label or input reads, without tags; for anything else, its labels joined by spaces.
    std::string Read(std::string_view path);
    /// Whether some shown label contains the text.
    bool ShowsText(std::string_view text);

    /// A real press and release on the control at, around or inside the path. Waits until it stands still and
    /// scrolls it into view; fails when it is hidden, covered or not interactable.
    void Tap(std::string_view path);
    void Hold(std::string_view path, double seconds);
    /// Whatever is there gets it.
    void TapAt(Vector2 screenPoint);
    void Drag(Vector2 from, Vector2 to);
    /// Presses a slider at that part of its range, from 0 to 1.
    void Slide(std::string_view path, float position);
    /// Taps the input, selects what it holds, and types key by key.
    void Type(std::string_view path, std::string_view text);
    void PressEnter();
    /// To whichever field has the focus, without a tap.
    void Keys(std::string_view text);
    /// Left for a negative count.
    void MoveCursor(int steps);
    void PressBackspace();
    void PressBack();
    /// Presses the back key, half a second apart, until none of `dialogs` but `keep` is shown; a failure of the test
    /// when the key leaves one open.
    void CloseWithBack(std::span<const char* const> dialogs, std::string_view keep = {});
    /// Taps each of the paths that takes taps, checks the screen, and closes what the tap opened as CloseWithBack
    /// does. `afterTap` sees each tap's screen first.
    void TapEachAndClose(const std::vector<std::string>& paths, std::span<const char* const> dialogs,
                         std::string_view keep, const std::function<void()>& afterTap = {});

    /// The controls that are shown and take input, and that a tap at their middle reaches.
    std::vector<Node> Controls();
    /// The node is one of those controls.
    bool Takes(std::string_view path);
    /// The controllers of what is shown on the screen, controls or not: screens, tabs, rows and cells.
    std::vector<std::string> ShownControllers();

    /// What is wrong with the screen: labels cut off or out of their frames, missing texts, controls off the screen.
    std::vector<std::string> Audit();
    /// A failure of the test, named by `where`, for each thing that Audit finds.
    void ExpectTidy(std::string_view where);
    /// Writes build/shots/<name>.png, then fails the test on each fault that `Audit` finds on the screen (once a
    /// test for each), so a suite's pictures need no audit of their own.
    void Shot(std::string_view name);
    /// Half a second for the screen's animations to end, then the picture.
    void ShotWhenStill(std::string_view name);
    /// In pixels, as a player drags the window's corner; takes effect before the next frame.
    void ResizeWindow(Vector2 pixels);
    /// Draws one frame, as the window would.
    void Render();
    /// Draws, then gives the colours in that part of the screen, row by row from the top, a pixel a screen unit.
    std::vector<std::vector<Color>> Pixels(const Rect& area);
    /// Scrolls what holds the node until it is in view, as a tap first does.
    Node Reach(std::string_view path);

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Frame(double seconds);
    void FailOnFaults();
    void Save(std::string_view name);
    Node Press(std::string_view path);

    ErrorWatch errors;
    ManualClock& clock;
    std::optional<Scene> scene;
    std::function<bool()> isBusy;
    std::vector<std::string> reportedFaults;
};

/// Every layout outside the kit, but for the bases whose comment starts with "Abstract": only a variant completes them.
std::vector<std::string> AllLayouts();

} // namespace velmor
