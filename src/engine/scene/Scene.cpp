#include "engine/scene/Scene.h"

#include "base/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/PressTarget.h"
#include "engine/scene/qt/Stage.h"
#include "engine/widgets/qt/QmlTypes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmor {
namespace {

constexpr int DefaultFrameRate = 60;
/// After a stall, animations go on from where they were instead of jumping.
constexpr double LongestFrameSeconds = 1.0 / 3;
/// Pictures of this size or more (a captured backdrop is several) get memory of their own, which goes back to the
/// system when they are freed. Left to itself, glibc raises the threshold and keeps such memory for reuse.
constexpr int OwnMemoryFromBytes = 1 << 20;
/// The main thread keeps its memory pool, and the others (network, picture drawing) share a second one. Left to
/// itself, glibc gives each thread a pool, which keeps what the thread freed.
constexpr int SharedMemoryPools = 2;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const bool layoutFault = type != QtDebugMsg && (message.contains(u".qml") || message.startsWith(u"Qt Quick"));
    if (layoutFault || type == QtFatalMsg)
        Log::Error(message.toStdString());
    else
        Log::Warning(message.toStdString());
}

} // namespace

void Scene::StartPlatform()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // Drawing stays on the main thread, where the frame clock drives the animations.
    qputenv("QSG_RENDER_LOOP", "basic");
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, OwnMemoryFromBytes);
    mallopt(M_ARENA_MAX, SharedMemoryPools);
#endif
    qInstallMessageHandler(&LogQtMessage);
    static char name[] = "velmor";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    // Never destroyed: Qt cannot be shut down from a static destructor.
    [[maybe_unused]] static const auto* const application = new QGuiApplication(count, arguments);
    ChooseRenderer();
    RegisterQmlTypes();
}

Scene::Scene(const SceneOptions& options)
{
    StartPlatform();
    stage = std::make_unique<Stage>(*this, options);
    SetTargetFrameRate(DefaultFrameRate);
}

Scene::~Scene()
{
    // While this object is still whole: the hooks of the last controllers may use it.
    for (const Node& child : Root().Children())
        child.Destroy();
}

Scene& Scene::Current()
{
    return Stage::Current().scene;
}

Node Scene::Root() const
{
    return NodeOf(&stage->Root());
}

Node Scene::ControlAt(Vector2 screenPoint) const
{
    QQuickItem& root = stage->Root();
    // A press goes down from the window's own root.
    QQuickItem& screen = root.window() ? *root.window()->contentItem() : root;
    return NodeOf(PressedControlAt(screen, root.mapToScene({screenPoint.x, root.height() - screenPoint.y})));
}

Vector2 Scene::Size() const
{
    return {static_cast<float>(stage->Root().width()), static_cast<float>(stage->Root().height())};
}

Vector2 Scene::PixelSize() const
{
    return Size() * static_cast<float>(stage->PixelsPerUnit());
}

Rect Scene::SafeArea() const
{
    const Vector2 inset{stage->options.sideInset / static_cast<float>(stage->Root().scale()), 0};
    return {inset, Size() - inset * 2};
}

Node Scene::Instantiate(std::string_view path, const Node& parent, bool active)
{
    const QString name = LayoutLibrary::NameOf(path);
    try {
        return stage->Instantiate(stage->layouts.Load(name), ItemOf(parent), active, name);
    } catch (const LayoutError& error) {
        throw LayoutError(Format("Layout {0}: {1}", path, error.what()));
    }
}

Node Scene::InstantiateFilling(std::string_view path, const Node& parent, bool active)
{
    const QString name = LayoutLibrary::NameOf(path);
    try {
        const Node made =
            stage->Instantiate(stage->layouts.Load(name), ItemOf(parent), active, name, ItemOf(parent).size());
        made.FillParent();
        return made;
    } catch (const LayoutError& error) {
        throw LayoutError(Format("Layout {0}: {1}", path, error.what()));
    }
}

void Scene::LoadAsync(std::string_view path)
{
    if (!stage->options.stepped)
        stage->layouts.LoadAsync(LayoutLibrary::NameOf(path));
}

bool Scene::IsLoading(std::string_view path) const
{
    return stage->layouts.IsLoading(LayoutLibrary::NameOf(path));
}

void Scene::ScreenClosed()
{
    stage->ScreenClosed();
}

void Scene::SetTranslation(std::string_view catalogue)
{
    stage->layouts.SetTranslation(catalogue);
}

void Scene::UpdateLayouts()
{
    stage->UpdateLayouts();
}

void Scene::SetInputEnabled(bool enabled)
{
    stage->Root().setEnabled(enabled);
}

bool Scene::IsInputEnabled() const
{
    return stage->Root().isEnabled();
}

std::optional<Vector2> Scene::HeldPointer() const
{
    return stage->heldPointer;
}

bool Scene::BackKeyReleased() const
{
    return stage->backKeyReleased;
}

void Scene::SetTargetFrameRate(int framesPerSecond)
{
    stage->frameTimer.setInterval(1000 / (framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate));
}

int Scene::Run()
{
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    const auto frames = QObject::connect(&stage->frameTimer, &QTimer::timeout, [&] {
        const double elapsed = static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.restart();
        Frame(std::min(elapsed, LongestFrameSeconds));
    });
    stage->frameTimer.setTimerType(Qt::PreciseTimer);
    stage->frameTimer.start();
    const int status = QGuiApplication::exec();
    QObject::disconnect(frames);
    return status;
}

void Scene::Quit()
{
    stage->quitting = true;
    if (!stage->options.stepped)
        QGuiApplication::exit();
}

bool Scene::IsQuitting() const
{
    return stage->quitting;
}

void Scene::Frame(double deltaSeconds)
{
    stage->Frame(deltaSeconds);
}

} // namespace velmor
