/*
 * Binds the title picture's widgets to the layout by name and its buttons to private methods, two
 * of which forward to stored callbacks. Show has to run before either change button is pressed,
 * because it sets those callbacks.
 */
#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIController.h"

namespace velmor {

/// The title picture behind the patching and the login, with the version, the server and the language.
class StartUI final : public UIController {
public:
    void Show(Callback<> changeServer, Callback<> changeLanguage);
    void ShowChoices(const std::string& server, const std::string& language);
    // Switches the button's visibility alone; its caption and its callback stay as they are.
    void ShowChangeServer(bool show) { buttonServer.SetActive(show); }
    void ShowChangeLanguage(bool show) { buttonLanguage.SetActive(show); }
    void ShowVersionNotify(int clientVersionStatus);

private:
    void OnCreate() override;
    void ChangeServer() { onChangeServer(); }
    void ChangeLanguage() { onChangeLanguage(); }
    void Policy();

    Label version{this, "version"};
    Label uptodate{this, "uptodate"};
    Button buttonServer{this, "buttonServer", &StartUI::ChangeServer};
    Button buttonLanguage{this, "buttonLanguage", &StartUI::ChangeLanguage};
    Button buttonPolicy{this, "buttonPolicy", &StartUI::Policy};

    Callback<> onChangeServer;
    Callback<> onChangeLanguage;
};

} // namespace velmor
