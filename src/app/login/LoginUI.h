/*
 * Passes each of its four button presses on to a callback that the screen's user assigns, so how a
 * login is carried out is decided elsewhere.
 */
#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIController.h"

namespace velmor {

/// The ways into the game.
class LoginUI final : public UIController {
public:
    Callback<> OnPlay;
    Callback<> OnLoginFB;
    Callback<> OnLoginGoogle;
    Callback<> OnLoginApple;

private:
    void PlayNow() { OnPlay(); }
    void LoginFB() { OnLoginFB(); }
    void LoginGoogle() { OnLoginGoogle(); }
    void LoginApple() { OnLoginApple(); }

    // Declared after the callbacks, so the buttons are destroyed before them.
    Button buttonPlay{this, "buttonPlay", &LoginUI::PlayNow};
    Button buttonFacebook{this, "buttonFacebook", &LoginUI::LoginFB};
    Button buttonGoogle{this, "buttonGoogle", &LoginUI::LoginGoogle};
    Button buttonApple{this, "buttonApple", &LoginUI::LoginApple};
};

} // namespace velmor
