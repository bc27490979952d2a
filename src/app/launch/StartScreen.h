#pragma once

#include "base/Callback.h"

namespace velmor {

class GameFlow;
class StartUI;

/// The title picture that the patching and the login share, and what its change buttons do.
class StartScreen : public Owner {
public:
    explicit StartScreen(GameFlow& flow) : flow(flow) {}

    /// Opens it unless it is open.
    void Show();
    void Release();

    /// Shows or hides the buttons for the choices that this build offers.
    void OfferChanges(bool offered);

private:
    void ShowChangeServer();
    void ShowChangeLanguage();

    GameFlow& flow;
    Weak<StartUI> startUI;
};

} // namespace velmor
