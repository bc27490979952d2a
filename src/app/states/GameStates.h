#pragma once

#include "app/states/GameState.h"
#include "base/Ref.h"
#include "base/Vector2.h"
#include "framework/ui/GSMachine.h"
#include "framework/ui/SceneDirector.h"

#include <map>

namespace velmor {

class SceneLoader;
class SoundScheduler;
class StateHandler;
class TransitionFade;
class UIController;

struct StateEntry {
    /// The state is entered once this has finished.
    Ref<SceneLoader> Loader;
    /// Keeps the home screen until the fade has cleared, so that the new screen can take it as its background.
    bool CaptureHome = false;
    /// When the screen is dark.
    Callback<> OnStepOut;
    /// When the new state is in full view.
    Callback<> OnStepIn;
};

/// The game's states and the fades between them. Input is off while a fade runs.
class GameStates : private Owner {
public:
    /// For the fades between the intro, the login and the game.
    static constexpr float LongFade = 2;

    explicit GameStates(SoundScheduler& sound);
    ~GameStates();

    /// The handler must outlive every use of its state.
    void Register(GameState state, StateHandler& handler);
    void Start(GameState first);
    void Update();

    std::optional<GameState> CurrentState() const { return machine.CurrentState(); }
    bool IsStateInStack(GameState state) const { return machine.IsStateInStack(state); }
    void ClearStack() { machine.ClearStack(); }

    /// At once, without a fade.
    void ChangeState(GameState state) { machine.ChangeState(state); }
    /// Like `ChangeState`, but the current state too is left and entered anew.
    void Restart(GameState state);

    void ShowGameState(GameState state, StateEntry entry = {});
    /// The current state waits on the stack for `PopGameState`.
    void PushGameState(GameState state, StateEntry entry = {});
    /// These release the screen of the state that ends.
    void BackToHome(UIController& screen, bool destroy);
    void PopGameState(UIController& screen, bool destroy);

    void Fade(float duration, Callback<> onCovered, Callback<> onClear = {});

    /// The screen that entering another state releases, and how to scroll its map.
    void SetHome(UIController& screen, Callback<Vector2> scrollTo);
    /// Where the home map stands again after the next return.
    void RememberMapScroll(Vector2 position) { mapScrollValue = position; }

private:
    enum class Move { Change, Stack };

    UpdateStateDelegate OnGameStateChange(GameState state);
    void Enter(GameState state, StateEntry entry, Move move);
    void Leave(UIController& screen, bool destroy, Move move);
    std::unique_ptr<TransitionFade> NewFade(float duration, Callback<> onClear);
    void ReleaseHome();

    SoundScheduler& sound;
    GSMachine<GameState> machine;
    std::map<GameState, StateHandler*> handlers;
    SceneDirector director;

    Weak<UIController> homeUI;
    Callback<Vector2> scrollHomeTo;
    std::optional<Vector2> mapScrollValue;
};

} // namespace velmor
