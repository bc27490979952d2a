#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/qt/ControllerHost.h"
#include "engine/scene/qt/LayoutLibrary.h"

#include <QAnimationDriver>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <optional>

namespace velmor {

/// The Qt side of the `Scene`.
class Stage final : public QObject {
public:
    Stage(Scene& scene, const SceneOptions& options);
    ~Stage() override;

    static Stage& Current();

    QQuickItem& Root() { return root; }
    /// Screen pixels for each unit of a layout.
    qreal PixelsPerUnit() const { return root.scale() * window.effectiveDevicePixelRatio(); }

    /// Given a size, the layout is laid out at that size from the start, and not again once it is placed.
    Node Instantiate(QQmlComponent& component, QQuickItem& parent, bool active, const QString& layoutName = {},
                     std::optional<QSizeF> size = {}, const QVariantMap& properties = {});
    void Frame(double deltaSeconds);
    void UpdateLayouts();
    /// Draws now, as a stepped scene otherwise never does.
    void Render();
    void ScreenClosed();

    Scene& scene;
    const SceneOptions options;
    ControllerHost controllers;
    LayoutLibrary layouts;
    QQuickWindow window;
    QTimer frameTimer;
    /// After the routines of every frame, for widgets that move on the frame clock.
    Signal<> onAnimate;
    /// After the animations, for widgets that follow them.
    Signal<> onLateUpdate;
    bool backKeyReleased = false;
    bool quitting = false;
    std::optional<Vector2> heldPointer;

private:
    /// Runs the layouts' own animations on the frame clock.
    struct FrameAnimationDriver final : QAnimationDriver {
        void start() override;
        qint64 elapsed() const override;

        double startedAt = 0;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void FollowPointer(const QEvent& event);
    Vector2 ToScreen(QPointF windowPoint) const;
    void FitRoot();
    void SetPaused(bool value);
    void CollectGarbageIfDue();
    void CollectGarbageOnceSettled(double deltaSeconds);
    void CollectGarbage();
    void ScreensChanged();

    QQuickItem root;
    FrameAnimationDriver animations;
    bool backKeyPending = false;
    bool paused = false;
    bool rendering = false;
    int screensClosed = 0;
    /// Something was made or closed since the last collection, and how long the screens have been still since.
    bool screensChanged = false;
    double stillSeconds = 0;
};

} // namespace velmor
