#pragma once

#include "base/Signal.h"
#include "engine/scene/Node.h"

#include <optional>

namespace velmor {

class Stage;

struct SceneOptions {
    /// In pixels.
    Vector2 windowSize{1280, 720};
    /// Pixels at each side that a notch or rounded corners take.
    float sideInset = 0;
    /// For tests: frames come only from `Frame`, nothing is drawn unless asked, and layouts compile synchronously.
    bool stepped = false;
};

/// The window, everything in it, and the frame loop. There is one at a time, and it needs `Services` to outlive it.
class Scene {
public:
    /// The screen is scaled so that at least this much is visible; a wider or taller one shows more.
    static constexpr Vector2 ReferenceSize{1280, 720};

    /// Starts the windowing system. Comes before anything else that uses the engine; later calls do nothing.
    static void StartPlatform();

    explicit Scene(const SceneOptions& options = {});
    ~Scene();

    static Scene& Current();

    /// Covers the whole window.
    Node Root() const;
    /// In screen units.
    Vector2 Size() const;
    /// In the display's pixels: what a picture of the screen is drawn at.
    Vector2 PixelSize() const;
    Rect SafeArea() const;

    /// "UI/FarmUI" and "EN/UI/FarmUI_EN" both name the layout FarmUI.qml, in whichever folder it is.
    /// Throws `LayoutError`, and then leaves nothing behind.
    Node Instantiate(std::string_view path, const Node& parent, bool active = true);
    /// The same, made at the size of the parent and then kept filling it.
    Node InstantiateFilling(std::string_view path, const Node& parent, bool active = true);

    /// Compiles a layout in the background, so that instantiating it later is quick.
    void LoadAsync(std::string_view path);
    bool IsLoading(std::string_view path) const;

    /// A screen was closed: now and then, what its scripts left is freed at the end of the frame.
    void ScreenClosed();

    /// Gives every layout, shown or not, the texts of that catalogue ("vi"). An unknown one gives English.
    void SetTranslation(std::string_view catalogue);

    /// Places the contents of rows and columns now instead of before the next drawing.
    void UpdateLayouts();

    /// The control that a press at the point (in screen units) would work; null where it reaches none, or where
    /// something that is no control takes it.
    Node ControlAt(Vector2 screenPoint) const;

    /// All pointer input to the screen.
    void SetInputEnabled(bool enabled);
    bool IsInputEnabled() const;

    /// True throughout the one frame after the back key (Escape on a desktop) was let go.
    bool BackKeyReleased() const;

    void SetTargetFrameRate(int framesPerSecond);

    /// Runs frames until `Quit` or until the window is closed.
    int Run();
    void Quit();
    bool IsQuitting() const;

    /// One frame: services, controllers, routines, animations, end-of-frame routines, then freeing what was destroyed.
    void Frame(double deltaSeconds);

    /// For the engine's own use.
    Stage& GetStage() const { return *stage; }

    Signal<bool> OnPause;
    Signal<bool> OnFocus;
    /// Any button or toggle, before its own listeners.
    Signal<const Node&> OnAnyClick;
    /// Where the primary pointer is held down, in screen units; none while it is up.
    std::optional<Vector2> HeldPointer() const;
    /// Each press of the primary pointer, in screen units, before whatever lies under it hears it: a press and its
    /// release may come between two frames.
    Signal<Vector2> OnPointerPress;

private:
    std::unique_ptr<Stage> stage;
};

} // namespace velmor
