#pragma once

#include "base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "framework/ui/UIController.h"

#include <deque>
#include <map>

namespace velmor {

/// Loads screens by path, keeps one instance of each, and stacks them in layers of which only the top one is seen and
/// refreshed. Its layout inherits UIRoot.qml.
///
/// A show whose layout cannot be loaded throws `LayoutError` and leaves the layers as they were.
class UIManager : public Controller {
public:
    /// With `overlap` the screen opens a new layer and hides the present one.
    template <class T>
    T& ShowUIOnTop(const std::string& path, bool overlap = false)
    {
        T& screen = InstanceOf(path).Get<T>();
        if (Show(screen, overlap, {}))
            screen.OnUIStart();
        return screen;
    }

    /// For a screen that does not come from the cache.
    void ShowUIOnTop(UIController& instanceUI, bool overlap = false);

    /// At the end of the frame, opens the screen in a new layer over a still picture of the present one.
    /// Nothing is shown if the callback's owner is gone by then.
    template <class T>
    void ShowUIWithOverlayBackgroundAsync(std::string path, Callback<T&> onInstanceCreated)
    {
        StartRoutine(ShowOverPicture(
            std::move(path), [onInstanceCreated] { return static_cast<bool>(onInstanceCreated); },
            [onInstanceCreated](UIController& screen) { onInstanceCreated(screen.GetNode().Get<T>()); }));
    }

    /// As the above, but a screen kept in the cache opens at once, in the frame that asks for it.
    template <class T>
    void ShowUIWithOverlayBackground(std::string path, Callback<T&> onInstanceCreated)
    {
        if (!GetLoadedUI(path))
            return ShowUIWithOverlayBackgroundAsync(std::move(path), std::move(onInstanceCreated));
        if (!onInstanceCreated)
            return;
        ShowOverPictureNow(path,
                           [onInstanceCreated](UIController& screen) { onInstanceCreated(screen.GetNode().Get<T>()); });
    }

    /// Without `destroy` the screen stays in the cache, inactive. Null is ignored.
    void ReleaseUI(Weak<UIController> controller, bool destroy);
    void ReleaseAllUIInstances();
    /// Destroys the instances of those paths, one a frame, and then forgets every cached screen.
    Routine CleanCachedUIInstances(std::vector<std::string> uiPaths);

    void PreloadUI(const std::string& path, bool createInstance);
    /// Whether the screen has an instance; poll it once a frame.
    bool CheckAndLoadUI(const std::string& path, bool loadIfNotExist);
    bool IsUILoaded(const std::string& path, bool creatInstance) const;
    Node GetLoadedUI(const std::string& path) const;

    bool IsInTopLayer(const UIController& controller) const;
    /// The screens of the top layer, in the order shown.
    std::vector<Weak<UIController>> ActiveControllers() const;

    void InitPoolBackgrounds(int count);
    int PooledBackgroundCount() const { return static_cast<int>(poolOverlayBackgrounds.size()); }

    void SetActiveInteraction(bool active);

    const Node ScreenRect = GetNode();
    const Node GameRect{this, "gameRect"};
    const Node LeftSafeRect{this, "leftSafeRect"};
    const Node RightSafeRect{this, "rightSafeRect"};
    const Node RootUI{this, "rootUI"};
    const Node RootTutorial{this, "rootTutorial"};
    const Node RootOverlayUI{this, "rootOverlayUI"};

protected:
    virtual std::string GetUIPath(const std::string& path) const { return path; }

    void OnUpdate() override;

private:
    struct ActiveControllerData {
        Weak<UIController> Controller;
        Image Background;
        bool Hidden = false;
        /// The screen's own opacity when it was hidden, at which a picture taken again shows it.
        float OwnOpacity = 1;
    };
    using Record = Ref<ActiveControllerData>;
    using Layer = std::vector<Record>;

    struct UICachedUnit {
        Node instanceUI;
        bool instantiating = false;
    };

    Node InstanceOf(const std::string& path);
    Routine Instantiate(std::string path);
    Routine ShowOverPicture(std::string path, std::function<bool()> isWanted,
                            std::function<void(UIController&)> onInstanceCreated);
    void ShowOverPictureNow(const std::string& path, const std::function<void(UIController&)>& onInstanceCreated);
    bool HasPictures() const;
    /// After the window changes size, each picture under a layer is taken again, from the bottom up.
    Routine RetakePictures();
    void Retake(const Image& background, std::size_t layer);
    /// Returns whether the screen is new to the layers.
    bool Show(UIController& screen, bool overlap, const Image& background);
    void OpenLayer();
    Record TakeRecord(const UIController& controller);
    void RevealLayerBelow();
    void DestroyInstance(const Node& instance);

    void EnableUI(const Record& record);
    void DisableUI(const Record& record);
    void RefreshUI(UIController& screen);

    Image GetBackgroundFromPool();
    void StoreBackgroundToPool(Image background);
    void ReturnBackground(const Record& record);

    Template<Image> overlayBackground{this, "overlayBackground"};
    std::deque<Image> poolOverlayBackgrounds;
    /// From the bottom up. Only the top layer may be empty.
    std::vector<Layer> layers{1};
    std::map<std::string, UICachedUnit> cachedUIData;
    /// The window's size in pixels when the pictures under the layers were taken.
    Vector2 picturedAt;
};

} // namespace velmor
