/*
 * Stacks screens in layers and caches their instances by path. A show gets the instance, takes its
 * old record out of the stack, hides the present layer if a new one is wanted, then adds the
 * record on top and enables the screen. A release takes the record out and, once the top layer is
 * empty, reveals the one below. Pictures of covered layers come from a pool and must leave a
 * screen before it is destroyed. Hooks and listeners may themselves show or release screens, so
 * the layers are looked at again after calling them.
 */
#include "framework/ui/UIManager.h"

#include "base/TypeName.h"
#include "engine/core/Log.h"
#include "engine/scene/Opaque.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace velmor {
namespace {

/// One screen's fault must not leave the layers half changed.
void CallHook(UIController& screen, void (UIController::*hook)(), const char* hookName)
{
    try {
        // An earlier hook or listener may have destroyed the screen, so callers need not check
        // before each call.
        if (screen.IsAlive())
            (screen.*hook)();
    } catch (const std::exception& exception) {
        Log::Caught(TypeName(typeid(screen)) + "::" + hookName, exception);
    }
}

constexpr std::string_view InListener = "A screen's listener";

/// Under an opaque screen the picture would never show.
bool HidesWhatIsUnder(const UIController& screen)
{
    return screen.CoversWindow() || HidesAllUnder(screen.GetNode());
}

void SetSeen(const UIController& screen, bool seen)
{
    // The node stays active while hidden, so `RevealLayerBelow` can tell a covered screen from a
    // deactivated one.
    screen.GetNode().SetOpacity(seen ? 1 : 0);
    screen.GetNode().SetInputEnabled(seen);
}

} // namespace

VELMOR_CONTROLLER(UIManager);

Node UIManager::InstanceOf(const std::string& path)
{
    if (const Node cached = GetLoadedUI(path))
        return cached;
    // The right side is evaluated first, so a layout that fails to load adds no entry to the
    // cache.
    return cachedUIData[path].instanceUI = Scene::Current().InstantiateFilling(GetUIPath(path), RootUI, false);
}

void UIManager::ShowUIOnTop(UIController& instanceUI, bool overlap)
{
    instanceUI.GetNode().SetParent(RootUI);
    instanceUI.GetNode().FillParent();
    instanceUI.GetNode().SetScale(1);
    Show(instanceUI, overlap, {});
    // Called at each such show, even when the screen was in the layers already; the overload that
    // takes a path calls it only for a new record.
    CallHook(instanceUI, &UIController::OnUIStart, "OnUIStart");
}

// The parameters are taken by value because the routine outlives the call that starts it.
Routine UIManager::ShowOverPicture(std::string path, std::function<bool()> isWanted,
                                   std::function<void(UIController&)> onInstanceCreated)
{
    co_await EndOfFrame();
    if (isWanted())
        ShowOverPictureNow(path, onInstanceCreated);
}

void UIManager::ShowOverPictureNow(const std::string& path, const std::function<void(UIController&)>& onInstanceCreated)
{
    // Fetched before any layer is touched, so a failed load changes nothing on the screen.
    UIController& screen = InstanceOf(path).Get<UIController>();
    // A screen that is on top already keeps its picture: a new one would show the screen itself.
    const bool isOnTop = layers.back().size() == 1 && IsInTopLayer(screen);
    // Taken out of the record, or `Show` would return the picture to the pool while it is still
    // needed.
    Image background = isOnTop ? std::exchange(layers.back().front()->Background, {}) : Image();
    if (!background && !HidesWhatIsUnder(screen)) {
        background = GetBackgroundFromPool();
        // The capture must come before `Show`, which hides the very screens it is to contain.
        background.Capture(RootUI);
        picturedAt = Scene::Current().PixelSize();
    }

    const bool needStart = Show(screen, true, background);
    if (!Guarded("Opening " + path, [&] { onInstanceCreated(screen); })) {
        // Half filled, it might not even close.
        ReleaseUI(screen, true);
    } else if (needStart && screen.IsAlive()) {
        CallHook(screen, &UIController::OnUIStart, "OnUIStart");
        screen.activeListeners(&IActiveUIListener::OnStartUI);
    }
}

bool UIManager::Show(UIController& screen, bool overlap, const Image& background)
{
    // Must be asked before `TakeRecord`, after which the screen is in no layer.
    const bool staysInLayer = !overlap && IsInTopLayer(screen);
    Record record = TakeRecord(screen);
    const bool isNew = !record;
    if (isNew)
        record = MakeRef<ActiveControllerData>(ActiveControllerData{screen});
    // A screen shown again within its layer keeps its picture; one that moves to another place
    // gives it back.
    if (!staysInLayer)
        ReturnBackground(record);
    // The screen's own record is out by now, so it is not hidden along with the layer it leaves.
    if (overlap)
        OpenLayer();
    if (background) {
        record->Background = background;
        // A screen destroyed without a release would otherwise take the background with it.
        screen.onDestroy = Owned([this, record] { ReturnBackground(record); });
        // The picture becomes the rearmost child of the screen, so it lies behind the content and
        // moves with it.
        background.SetParent(screen.GetNode());
        background.FillParent();
        background.SendToBack();
        background.SetActive(true);
    }
    layers.back().push_back(record);
    screen.GetNode().BringToFront();
    screen.SetActive(true);
    // Enabled only if activating it has not taken it out of the top layer.
    if (IsInTopLayer(screen))
        EnableUI(record);
    return isNew;
}

void UIManager::OpenLayer()
{
    // Iterates over a copy, since the hooks called by `DisableUI` may change the layer.
    for (const Record& record : Layer(layers.back()))
        DisableUI(record);
    // An empty top layer is reused; adding another would leave an empty one beneath it.
    if (!layers.back().empty())
        layers.emplace_back();
}

UIManager::Record UIManager::TakeRecord(const UIController& controller)
{
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        const auto found =
            std::ranges::find(*layer, &controller, [](const Record& in) { return in->Controller.Get(); });
        if (found == layer->end())
            continue;
        // The copy keeps the record alive once it is erased from the layer.
        const Record record = *found;
        layer->erase(found);
        // An emptied layer goes at once unless it is the top one. With three layers of one screen
        // each, taking the middle screen leaves two layers, while taking the top one leaves three,
        // the last empty for `RevealLayerBelow` or the next show.
        if (layer->empty() && layer + 1 != layers.end())
            layers.erase(layer);
        return record;
    }
    return nullptr;
}

void UIManager::ReleaseUI(Weak<UIController> controller, bool destroy)
{
    if (!controller)
        return;
    UIController& screen = *controller;
    // A screen that is in no layer, such as one released before, gets no second `OnUIRemoved`.
    if (const Record record = TakeRecord(screen)) {
        // The picture is a child of the screen and would be destroyed with it below.
        ReturnBackground(record);
        if (!destroy) {
            screen.SetActive(false);
            // The next show makes a new record that is not marked hidden, so nothing would make
            // the cached screen visible again later.
            if (record->Hidden)
                SetSeen(screen, true);
            Guarded(InListener, [&] { screen.activeListeners(&IActiveUIListener::OnRemoveUI); });
        }
        CallHook(screen, &UIController::OnUIRemoved, "OnUIRemoved");
    }
    // Outside the record's block, so that an instance that was never shown can be destroyed too.
    if (destroy)
        DestroyInstance(screen.GetNode());
    RevealLayerBelow();
    Scene::Current().ScreenClosed();
}

void UIManager::RevealLayerBelow()
{
    // Does nothing while the top layer has screens, and keeps the last layer even when it is
    // empty.
    if (!layers.back().empty() || layers.size() == 1)
        return;
    layers.pop_back();
    // Each screen is checked again because enabling the one before it may have released or covered
    // it.
    for (const Record& record : Layer(layers.back()))
        if (record->Controller && record->Controller->IsActiveInHierarchy() && IsInTopLayer(*record->Controller))
            EnableUI(record);
}

void UIManager::DestroyInstance(const Node& instance)
{
    // Without this the cache would keep an entry for a node that is gone.
    std::erase_if(cachedUIData, [&](const auto& unit) { return unit.second.instanceUI == instance; });
    instance.Destroy();
}

void UIManager::ReleaseAllUIInstances()
{
    // The stack is swapped for one empty layer before any hook runs, so a screen shown by a hook
    // lands in the new stack and is not released here. Cached screens that are in no layer are
    // left alone.
    const std::vector<Layer> released = std::exchange(layers, std::vector<Layer>(1));
    for (auto layer = released.rbegin(); layer != released.rend(); ++layer)
        for (const Record& record : *layer) {
            ReturnBackground(record);
            if (UIController* screen = record->Controller.Get()) {
                CallHook(*screen, &UIController::OnUIRemoved, "OnUIRemoved");
                DestroyInstance(screen->GetNode());
            }
        }
}

Routine UIManager::CleanCachedUIInstances(std::vector<std::string> uiPaths)
{
    for (const std::string& path : uiPaths)
        if (const Node instance = GetLoadedUI(path)) {
            ReleaseUI(instance.Find<UIController>(), true);
            // Also covers an instance in which no controller was found, since `ReleaseUI` ignores
            // null.
            DestroyInstance(instance);
            co_await NextFrame();
        }
    // An inactive instance could never be reached again.
    for (const auto& [path, unit] : std::exchange(cachedUIData, {}))
        if (!unit.instanceUI.IsActive())
            unit.instanceUI.Destroy();
}

void UIManager::PreloadUI(const std::string& path, bool createInstance)
{
    // Creates the entry even when no instance is wanted, which is what `IsUILoaded` reports when
    // not asked for an instance.
    UICachedUnit& unit = cachedUIData[path];
    Scene::Current().LoadAsync(GetUIPath(path));
    // The flag is set only when the other conditions hold, so repeated polls start a single
    // routine.
    if (createInstance && !unit.instanceUI && !std::exchange(unit.instantiating, true))
        StartRoutine(Instantiate(path));
}

Routine UIManager::Instantiate(std::string path)
{
    do
        co_await NextFrame();
    while (Scene::Current().IsLoading(GetUIPath(path)));
    // The cache may have been cleared during the wait, and then the instance is no longer wanted.
    if (!cachedUIData.contains(path))
        co_return;
    // After a failure the flag stays set, so that a polling caller does not repeat the error every frame.
    InstanceOf(path);
    cachedUIData[path].instantiating = false;
}

bool UIManager::CheckAndLoadUI(const std::string& path, bool loadIfNotExist)
{
    if (loadIfNotExist)
        PreloadUI(path, true);
    return IsUILoaded(path, true);
}

bool UIManager::IsUILoaded(const std::string& path, bool creatInstance) const
{
    return creatInstance ? static_cast<bool>(GetLoadedUI(path)) : cachedUIData.contains(path);
}

Node UIManager::GetLoadedUI(const std::string& path) const
{
    const auto unit = cachedUIData.find(path);
    // An entry may exist with its instance not yet made or already destroyed; both count as not
    // loaded.
    return unit != cachedUIData.end() && unit->second.instanceUI ? unit->second.instanceUI : Node();
}

bool UIManager::IsInTopLayer(const UIController& controller) const
{
    return std::ranges::any_of(layers.back(), [&](const Record& in) { return in->Controller.Get() == &controller; });
}

std::vector<Weak<UIController>> UIManager::ActiveControllers() const
{
    std::vector<Weak<UIController>> screens;
    for (const Record& record : layers.back())
        screens.push_back(record->Controller);
    return screens;
}

void UIManager::SetActiveInteraction(bool active)
{
    Scene::Current().SetInputEnabled(active);
}

void UIManager::EnableUI(const Record& record)
{
    UIController& screen = *record->Controller;
    // Before the hook, which may itself cover the screen again.
    if (std::exchange(record->Hidden, false))
        SetSeen(screen, true);
    CallHook(screen, &UIController::OnUIActive, "OnUIActive");
    // The hook may have released or covered the screen, whose listeners must then not hear that it
    // is active.
    if (IsInTopLayer(screen))
        Guarded(InListener, [&] { screen.activeListeners(&IActiveUIListener::OnActiveUI); });
}

void UIManager::DisableUI(const Record& record)
{
    UIController* screen = record->Controller.Get();
    if (!screen)
        return;
    Guarded(InListener, [&] { screen->activeListeners(&IActiveUIListener::OnDeactiveUI); });
    // The opacity is saved only when the screen was still visible; a second hiding would save the
    // 0 set below.
    if (!std::exchange(record->Hidden, true))
        record->OwnOpacity = screen->GetNode().Opacity();
    SetSeen(*screen, false);
    CallHook(*screen, &UIController::OnUIDeactive, "OnUIDeactive");
}

void UIManager::RefreshUI(UIController& screen)
{
    CallHook(screen, &UIController::OnUIRefresh, "OnUIRefresh");
    // The refresh may have released the screen, whose listeners have then let go of their data.
    if (screen.IsActive())
        Guarded(InListener, screen.refreshListeners);
}

bool UIManager::HasPictures() const
{
    return std::ranges::any_of(layers, [](const Layer& layer) {
        return std::ranges::any_of(layer, [](const Record& record) { return static_cast<bool>(record->Background); });
    });
}

Routine UIManager::RetakePictures()
{
    // Once the screens have been laid out at the new size, as a picture is first taken.
    co_await EndOfFrame();
    // Bottom up, because a picture shows the layer below including that layer's own picture, which
    // must be new by then.
    for (std::size_t layer = 0; layer < layers.size(); ++layer)
        for (const Record& record : Layer(layers[layer]))
            if (record->Background)
                Retake(record->Background, layer);
}

void UIManager::Retake(const Image& background, std::size_t layer)
{
    // The screens of the layer below alone, as they were when the picture was first taken; then each as it was.
    std::vector<std::pair<Node, float>> opacities;
    for (std::size_t index = 0; index < layers.size(); ++index)
        for (const Record& record : layers[index])
            if (const UIController* screen = record->Controller.Get()) {
                const Node& node = screen->GetNode();
                opacities.emplace_back(node, node.Opacity());
                // For a picture in layer 2 only the screens of layer 1 are visible. The screen
                // that holds the picture is at 0 as well, so the picture does not contain itself.
                node.SetOpacity(index + 1 == layer ? record->OwnOpacity : 0);
            }
    background.Capture(RootUI);
    for (const auto& [node, opacity] : opacities)
        node.SetOpacity(opacity);
}

void UIManager::OnUpdate()
{
    // A screen that was destroyed without a release must not keep the layer below hidden.
    if (std::erase_if(layers.back(), [](const Record& record) { return !record->Controller; }) > 0)
        RevealLayerBelow();
    // A picture kept from before would show the screens beneath at their old size and scale.
    if (const Vector2 pixels = Scene::Current().PixelSize(); pixels != picturedAt && HasPictures()) {
        // Set before the routine gets to run, so the next frame does not start another for the
        // same size.
        picturedAt = pixels;
        StartRoutine(RetakePictures());
    }
    // The top layer is read anew for each screen, since a refresh may change the layers.
    for (std::size_t index = 0; index < layers.back().size(); ++index)
        if (UIController* screen = layers.back()[index]->Controller.Get())
            RefreshUI(*screen);
}

void UIManager::InitPoolBackgrounds(int count)
{
    // Only ever adds: a pool that already holds `count` or more stays as it is.
    while (PooledBackgroundCount() < count)
        StoreBackgroundToPool(overlayBackground.Create(ScreenRect));
}

Image UIManager::GetBackgroundFromPool()
{
    // Guarantees that `front` has an image to return.
    InitPoolBackgrounds(1);
    const Image background = poolOverlayBackgrounds.front();
    poolOverlayBackgrounds.pop_front();
    return background;
}

void UIManager::StoreBackgroundToPool(Image background)
{
    background.SetActive(false);
    background.SetSprite({});
    // Moved away from the screen, so that the pooled image outlives it.
    background.SetParent(ScreenRect);
    background.FillParent();
    poolOverlayBackgrounds.push_back(background);
}

void UIManager::ReturnBackground(const Record& record)
{
    // The record is emptied first, so a second call, as from `onDestroy` after a release, does not
    // pool the same image twice.
    if (const Image background = std::exchange(record->Background, {}))
        StoreBackgroundToPool(background);
}

} // namespace velmor
