/*
 * Enters the inventory state with a loader that preloads its screen.
 */
#include "features/equipment/inventory/OpenInventory.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "framework/ui/SceneTransitionSequential.h"
#include "ui_common/GameUI.h"

namespace velmor {
namespace {

constexpr const char* Path = "UI/InventoryUI";

class InventoryLoader final : public SceneLoader {
public:
    // The path and flag must match those in IsFinished, which otherwise would ask about a
    // different screen from the one requested here.
    void Load() override { GameUI::Instance().PreloadUI(Path, true); }
    void ActiveScene() override {}
    bool IsFinished() const override { return GameUI::Instance().IsUILoaded(Path, true); }
};

} // namespace

void OpenInventory()
{
    GameFlow::Instance().States().ShowGameState(GameState::Inventory, {.Loader = MakeRef<InventoryLoader>()});
}

} // namespace velmor
