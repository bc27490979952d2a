#include "engine/scene/qt/Stage.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/qt/NodeState.h"

#include <QFont>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QScopedValueRollback>
#include <private/qquickwindow_p.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmor {
namespace {

constexpr QSize SmallestWindow(640, 360);

Stage* currentStage = nullptr;

bool IsBackKey(const QEvent& event)
{
    if (event.type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return !key.isAutoRepeat() && (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back);
}

/// A closed screen frees its objects in small pieces between ones still in use, which glibc keeps for reuse: opening
/// one dialog after another then raises the resident size by megabytes that nothing uses. Handing the free pages back
/// when something is destroyed keeps it flat, at a fraction of a millisecond.
void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// What the scripts of a closed screen leave, Qt's collector takes only once its heap has doubled, some 80 dialogs
/// later: meanwhile a megabyte and a half of it waits in the heap, and more in the resident size. Collecting after this
/// many closed screens bounds it to a tenth of that, for a pause of about 15 ms as a screen goes.
constexpr int ScreensPerCollection = 8;

/// Qt's collector also runs whenever its heap crosses its limit, which the many objects of an opening do, pausing that
/// opening. Collecting once things have been still this long keeps the heap well below the limit when the next screen
/// opens, and keeps the pause out of openings, closings and quick runs through screens.
constexpr double SecondsStillBeforeCollecting = 1.0;

/// Qt keeps a failure to set an initial property among the component's own errors, which would then fail every later
/// copy of a layout that all its copies share; a plain write fails this copy alone. Qt sets the required ones, which it
/// counts. Returns the names that could not be set.
QStringList SetInitialProperties(QQmlComponent& component, QObject& object, const QVariantMap& properties)
{
    QStringList unset;
    for (auto entry = properties.begin(); entry != properties.end(); ++entry) {
        const QQmlProperty property(&object, entry.key(), qmlContext(&object));
        if (property.isValid() && property.property().isRequired())
            component.setInitialProperties(&object, {{entry.key(), entry.value()}});
        else if (!property.write(entry.value()))
            unset.append(entry.key());
    }
    return unset;
}

} // namespace

void Stage::FrameAnimationDriver::start()
{
    startedAt = Time::Now();
    QAnimationDriver::start();
}

qint64 Stage::FrameAnimationDriver::elapsed() const
{
    return ToLong((Time::Now() - startedAt) * 1000);
}

Stage::Stage(Scene& scene, const SceneOptions& options) : scene(scene), options(options)
{
    if (currentStage)
        throw std::logic_error("There can be only one scene at a time");
    currentStage = this;
    Time::Reset();
    animations.install();
    // The guild's brackets 《》 and the war log's 【】 are in neither of the theme's fonts; naming the ones that have
    // them spares a search through the system's fallbacks at every size (some 60 M instructions for the second pair).
    for (const char* family : {"Noto Sans", "Vollkorn"})
        QFont::insertSubstitutions(family, {"Noto Sans Lisu", "Noto Sans PhagsPa"});

    root.setParentItem(window.contentItem());
    root.setTransformOrigin(QQuickItem::TopLeft);
    window.setTitle("Velmor");
    window.setColor(Qt::black);
    window.setMinimumSize(SmallestWindow);
    window.resize(ToInt(options.windowSize.x), ToInt(options.windowSize.y));
    window.installEventFilter(this);
    FitRoot();

    connect(&window, &QWindow::widthChanged, this, &Stage::FitRoot);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitRoot);
    connect(&window, &QWindow::activeChanged, this,
            [this] { Guarded("Focus change", [this] { this->scene.OnFocus(window.isActive()); }); });
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationInactive)
            SetPaused(state != Qt::ApplicationActive);
    });
    window.show();
}

Stage::~Stage()
{
    window.disconnect(this);
    for (const Node& child : NodeOf(&root).Children())
        child.Destroy();
    controllers.FreeDestroyed();
    animations.uninstall();
    currentStage = nullptr;
}

Stage& Stage::Current()
{
    if (!currentStage)
        throw std::logic_error("There is no scene");
    return *currentStage;
}

void Stage::FitRoot()
{
    const qreal scale = std::min(window.width() / Scene::ReferenceSize.x, window.height() / Scene::ReferenceSize.y);
    if (scale <= 0)
        return;
    root.setScale(scale);
    root.setSize(QSizeF(window.size()) / scale);
}

void Stage::SetPaused(bool value)
{
    if (std::exchange(paused, value) != value)
        Guarded("Pause change", [&] { scene.OnPause(value); });
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    FollowPointer(*event);
    if (IsBackKey(*event)) {
        backKeyPending = true;
        return true;
    }
    return options.stepped && !rendering && event->type() == QEvent::UpdateRequest;
}

void Stage::FollowPointer(const QEvent& event)
{
    const auto* pointer = dynamic_cast<const QPointerEvent*>(&event);
    if (!pointer || pointer->points().isEmpty())
        return;
    const Vector2 position = ToScreen(pointer->points().front().scenePosition());
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (event.type() == QEvent::MouseButtonPress &&
            static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton)
            return;
        heldPointer = position;
        Guarded("Pointer press", [&] { scene.OnPointerPress(position); });
        break;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        if (heldPointer)
            heldPointer = position;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        heldPointer.reset();
        break;
    default:
        break;
    }
}

Vector2 Stage::ToScreen(QPointF windowPoint) const
{
    const QPointF local = root.mapFromScene(windowPoint);
    return {static_cast<float>(local.x()), static_cast<float>(root.height() - local.y())};
}

Node Stage::Instantiate(QQmlComponent& component, QQuickItem& parent, bool active, const QString& layoutName,
                        std::optional<QSizeF> size, const QVariantMap& properties)
{
    QQmlContext* context = component.creationContext();
    std::unique_ptr<QObject> object(component.beginCreate(context ? context : component.engine()->rootContext()));
    const QStringList unset = object ? SetInitialProperties(component, *object, properties) : QStringList();
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        item->setParentItem(&parent);
        if (!active)
            item->setVisible(false);
        // Before the anchors and rows inside are completed: each pass over them lays out every text again.
        if (size)
            item->setSize(*size);
    }
    if (object)
        component.completeCreate();
    if (!item || component.isError())
        throw LayoutError("it makes no item. " + component.errorString().toStdString());
    if (!unset.isEmpty())
        throw LayoutError("it has no property " + unset.join(", ").toStdString() + " that takes the value given");
    if (!layoutName.isEmpty())
        ScreensChanged();

    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    object.release()->setParent(&parent);
    const Node node = NodeOf(item);
    node.State().layoutName = layoutName;
    try {
        controllers.Attach(*item);
    } catch (const LayoutError&) {
        node.Destroy();
        throw;
    }
    return node;
}

void Stage::Frame(double deltaSeconds)
{
    Time::BeginFrame(deltaSeconds);
    backKeyReleased = std::exchange(backKeyPending, false);
    Guarded("Services", [] { Services::Current().Poll(); });
    controllers.DeliverActivation();
    controllers.Update();
    Routines::RunFrame();
    Guarded("Animation", [this] { onAnimate(); });
    if (animations.isRunning())
        animations.advance();
    Guarded("Late update", [this] { onLateUpdate(); });
    Routines::RunEndOfFrame();
    if (controllers.FreeDestroyed())
        ReturnFreedMemory();
    CollectGarbageIfDue();
    CollectGarbageOnceSettled(deltaSeconds);
}

void Stage::ScreenClosed()
{
    ++screensClosed;
    ScreensChanged();
}

void Stage::ScreensChanged()
{
    screensChanged = true;
    stillSeconds = 0;
}

void Stage::CollectGarbageIfDue()
{
    if (screensClosed < ScreensPerCollection)
        return;
    CollectGarbage();
}

void Stage::CollectGarbageOnceSettled(double deltaSeconds)
{
    if (!screensChanged)
        return;
    stillSeconds += deltaSeconds;
    if (stillSeconds >= SecondsStillBeforeCollecting)
        CollectGarbage();
}

void Stage::CollectGarbage()
{
    screensClosed = 0;
    screensChanged = false;
    layouts.CollectGarbage();
    ReturnFreedMemory();
}

void Stage::UpdateLayouts()
{
    QQuickWindowPrivate::get(&window)->polishItems();
}

void Stage::Render()
{
    const QScopedValueRollback rollback(rendering, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

} // namespace velmor
