/*
 * Switches the game between states and hides each change of screen behind a fade. Handlers are
 * registered first, then Start sets the machine going and Update drives it; the machine's events
 * reach a handler through Dispatch. ShowGameState and PushGameState share Enter, BackToHome and
 * PopGameState share Leave, and both hang their work on the steps of a TransitionFade that the
 * director plays. Restart alone acts without a fade.
 */
#include "app/states/GameStates.h"

#include "app/sound/SoundScheduler.h"
#include "app/states/StateHandler.h"
#include "framework/ui/TransitionFade.h"
#include "framework/ui/UIController.h"
#include "ui_common/GameUI.h"

namespace velmor {

namespace {

constexpr float EnterFade = 0.66f;
constexpr float LeaveFade = 0.5f;

void Dispatch(StateHandler& handler, StateEvent event)
{
    switch (event) {
    case StateEvent::Enter:
        return handler.Enter();
    case StateEvent::Execute:
        return handler.Execute();
    case StateEvent::Exit:
        // Stopped before Exit, so no routine of the old visit runs on, while one that Exit itself
        // starts is kept.
        handler.StopAllRoutines();
        return handler.Exit();
    case StateEvent::EnterPop:
        return handler.EnterPop();
    }
}

} // namespace

GameStates::GameStates(SoundScheduler& sound) : sound(sound) {}

GameStates::~GameStates() = default;

void GameStates::Register(GameState state, StateHandler& handler)
{
    // Only the pointer is kept, so the handler must outlive its use here. Registering a state
    // again replaces its handler.
    handlers[state] = &handler;
}

void GameStates::Start(GameState first)
{
    machine.Init([this](GameState state) { return OnGameStateChange(state); }, first);
}

void GameStates::Update()
{
    machine.StateUpdate();
}

UpdateStateDelegate GameStates::OnGameStateChange(GameState state)
{
    // Throws for a state that was never registered.
    StateHandler* handler = handlers.at(state);
    return handler->Owned([handler](StateEvent event) { Dispatch(*handler, event); });
}

void GameStates::Restart(GameState state)
{
    if (CurrentState() != state)
        return ChangeState(state);
    // The handler gets both events directly, without the machine, whose stack stays as it is.
    Dispatch(*handlers.at(state), StateEvent::Exit);
    Dispatch(*handlers.at(state), StateEvent::Enter);
}

void GameStates::ShowGameState(GameState state, StateEntry entry)
{
    Enter(state, std::move(entry), Move::Change);
}

void GameStates::PushGameState(GameState state, StateEntry entry)
{
    Enter(state, std::move(entry), Move::Stack);
}

void GameStates::BackToHome(UIController& screen, bool destroy)
{
    Leave(screen, destroy, Move::Change);
}

void GameStates::PopGameState(UIController& screen, bool destroy)
{
    Leave(screen, destroy, Move::Stack);
}

void GameStates::Enter(GameState state, StateEntry entry, Move move)
{
    auto fade = NewFade(EnterFade, Owned([this, entry] {
                            entry.OnStepIn();
                            // Home is released exactly once per fade: here, at the very end, if
                            // the entry captures it, and otherwise as soon as the screen is
                            // covered.
                            if (entry.CaptureHome)
                                ReleaseHome();
                        }));
    fade->Loader = entry.Loader;
    fade->OnStepOutDidFinish = Owned([this, entry] {
        entry.OnStepOut();
        if (!entry.CaptureHome)
            ReleaseHome();
    });
    // The machine moves only when the fade begins to open again, after OnStepOut has run, so the
    // new state's Enter does its work while the old screen is already hidden.
    fade->OnStepInEnter = Owned([this, state, move] {
        if (move == Move::Stack)
            machine.PushState(state);
        else
            machine.ChangeState(state);
    });
    director.Transtion(std::move(fade));
}

void GameStates::Leave(UIController& screen, bool destroy, Move move)
{
    auto fade = NewFade(LeaveFade, Owned([this] { sound.PlaySoundHome(); }));
    // The screen is held weakly because it may be gone by the time the fade covers it. It is
    // released before the machine moves, so the next state starts without it. A stacked state
    // returns to the one beneath; a changed one goes to Home.
    fade->OnStepOutDidFinish = Owned([this, leaving = Weak(screen), destroy, move] {
        GameUI::Instance().ReleaseUI(leaving, destroy);
        if (move == Move::Stack)
            machine.PopState();
        else
            machine.ChangeState(GameState::Home);
    });
    fade->OnStepInEnter = Owned([this] {
        // Home is looked for one step after the machine has moved, since entering the state may
        // have set it. The exchange empties the saved position, so it is used for one return only.
        if (homeUI && mapScrollValue)
            scrollHomeTo(*std::exchange(mapScrollValue, std::nullopt));
    });
    director.Transtion(std::move(fade));
}

void GameStates::Fade(float duration, Callback<> onCovered, Callback<> onClear)
{
    auto fade = NewFade(duration, std::move(onClear));
    fade->OnStepOutDidFinish = std::move(onCovered);
    director.Transtion(std::move(fade));
}

std::unique_ptr<TransitionFade> GameStates::NewFade(float duration, Callback<> onClear)
{
    auto fade = std::make_unique<TransitionFade>(duration, TweenType::Cubic_EaseOut, TweenType::Cubic_EaseOut);
    // Input stays off from the first step of the fade to the last, so nothing can be pressed on a
    // screen that is about to go.
    fade->OnStepOutEnter = [] { GameUI::Instance().SetActiveInteraction(false); };
    fade->OnStepInDidFinish = Owned([onClear] {
        // Comes before onClear, so that a callback which switches input off again has the last
        // word.
        GameUI::Instance().SetActiveInteraction(true);
        onClear();
    });
    return fade;
}

void GameStates::SetHome(UIController& screen, Callback<Vector2> scrollTo)
{
    homeUI = screen;
    scrollHomeTo = std::move(scrollTo);
}

void GameStates::ReleaseHome()
{
    // homeUI is emptied before ReleaseUI runs, so nothing called from there finds the old screen
    // in it.
    GameUI::Instance().ReleaseUI(std::exchange(homeUI, nullptr), true);
}

} // namespace velmor
