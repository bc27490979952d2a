/*
 * Turns a tap on a home map unit into a castle id, then enters the castle state behind a loader
 * that brings in the backgrounds. The id passes from ShowSelectCastle to Enter through
 * selectedCastleId, so it must be set before the state changes. The loader downloads the
 * background bundle and Exit unloads it.
 */
#include "shell/CastleState.h"

#include "app/GameFlow.h"
#include "app/sound/SoundScheduler.h"
#include "app/states/GameStates.h"
#include "data/tables/world/CastleInfo.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetBundles.h"
#include "features/home/castles/CastleUI.h"
#include "framework/ui/SceneTransitionSequential.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "ui_common/GameUI.h"

namespace velmor {

namespace {

constexpr const char* BackgroundBundle = "background";

class GameCastleSceneLoader final : public SceneLoader, private Owner {
public:
    void ActiveScene() override
    {
        // The transition polls IsFinished, which stays false until this callback has run.
        Services::Current().Bundles().Download(BackgroundBundle, Owned([this](const std::string& error) {
                                                   if (!error.empty())
                                                       Log::Warning("The castle backgrounds could not be loaded: " +
                                                                    error);
                                                   // Set after a failure too, so that a missing
                                                   // background costs only a warning and does not hold
                                                   // the transition open.
                                                   finished = true;
                                               }));
    }

    bool IsFinished() const override { return finished; }

private:
    bool finished = false;
};

// Returns the first castle, in the map's own order, whose table entry has the given type. With
// castle 11 of type 2 and castle 14 of type 3, asking for type 3 gives 14. Ids without a table
// entry are skipped, and no match gives an empty optional.
template <class MapByCastleId>
std::optional<int> FirstOfType(const MapByCastleId& castles, int type)
{
    for (const auto& [castleId, castle] : castles)
        if (const CastleInfo* info = CastleInfo::Find(castleId); info && info->Type == type)
            return castleId;
    return std::nullopt;
}

} // namespace

void CastleState::ShowSelectCastle(int unitType, bool occupied, Vector2 mapScroll)
{
    GameFlow& flow = GameFlow::Instance();
    const UserCastles& castles = flow.Client().UserCastles();
    const auto found = occupied ? FirstOfType(castles.OccupiedCastles(), unitType)
                                : FirstOfType(castles.InProgressCastles(), unitType);
    // Without a match the previous id stays, which is 0 before any castle has been chosen.
    selectedCastleId = found.value_or(selectedCastleId);

    flow.States().RememberMapScroll(mapScroll);
    flow.Sound().FadeOutSound();
    const auto playMusic = [occupied] {
        // The screen of a conquest has started the campaign's music by then.
        if (occupied)
            GameFlow::Instance().Sound().PlaySoundCastle();
    };
    // The state is shown only after the id is stored, because Enter passes selectedCastleId on to
    // the screen.
    flow.States().ShowGameState(GameState::Castle, {.Loader = MakeRef<GameCastleSceneLoader>(),
                                                    .CaptureHome = true,
                                                    .OnStepIn = GameUI::Instance().Owned(playMusic)});
}

void CastleState::Enter()
{
    // Runs when the screen is ready, which may be after Enter has returned, so it reads the id
    // through this and not from a local.
    const auto show = [this](CastleUI& screen) {
        screen.Show(selectedCastleId, screen.Owned([this, &screen] { Leave(screen); }));
    };
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<CastleUI>("UI/CastleUI", ui.Owned(show));
}

void CastleState::Exit()
{
    Services::Current().Bundles().Unload(BackgroundBundle);
}

void CastleState::Leave(UIController& screen)
{
    GameFlow::Instance().Sound().FadeOutSound();
    GameFlow::Instance().States().BackToHome(screen, false);
}

} // namespace velmor
