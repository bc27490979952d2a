#pragma once

#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

class ArenaSessionModel;

/// The arena: registration and leaderboards, the bracket, and the coin shop, each on its tab. Only the tab shown
/// follows the season every frame.
class ArenaUI final : public TabbedDialog {
public:
    /// On registration.
    void Show(Callback<> onClose);
    void OnUIRemoved() override;

private:
    void OnTabMade(const Tab& tab, UIGroup& group) override;

    Tab tabRegister{this, "toggleRegister", "pageRegister", Text::ArenaRegisterTab};
    Tab tabBattle{this, "toggleBattle", "pageBattle", Text::ArenaBattleTab};
    Tab tabShop{this, "toggleShop", "pageShop", Text::ArenaShopTab};
};

/// The season that the arena shows; an empty one until the first fetch has made it.
const ArenaSessionModel& ShownSession();

} // namespace velmor
