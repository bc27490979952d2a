#include "engine/scene/Scene.h"
#include "framework/ui/UIManager.h"

namespace velmor {

/// Keeps the screens clear of a notch, and fills the strips beside them. The scene does the scaling itself.
class CanvasScalerLandscape final : public Controller {
    void OnUpdate() override
    {
        const Rect safeArea = Scene::Current().SafeArea();
        if (std::exchange(lastSafeArea, safeArea) != safeArea)
            ApplySafeArea();
    }

    void ApplySafeArea() const
    {
        const UIManager& root = GetNode().Get<UIManager>();
        const float left = lastSafeArea.origin.x;
        root.LeftSafeRect.SetWidth(left);
        root.RightSafeRect.SetWidth(Scene::Current().Size().x - left - lastSafeArea.size.x);
        root.LeftSafeRect.SetActive(left > 0);
        root.RightSafeRect.SetActive(left > 0);
    }

    Rect lastSafeArea;
};

VELMOR_CONTROLLER(CanvasScalerLandscape);

} // namespace velmor
