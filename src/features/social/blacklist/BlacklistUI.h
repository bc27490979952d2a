#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <string>
#include <vector>

namespace velmor {

/// A blocked player: the name as they wrote it, and the button that unblocks them.
class BlacklistRow final : public Controller {
public:
    void Show(int index, std::string_view userName, std::string_view userId, Callback<> onRemove);
    int Index() const { return index; }

private:
    void Remove();

    Label textName{this, "textName"};
    Button buttonRemove{this, "buttonRemove", &BlacklistRow::Remove};
    int index = 0;
    Callback<> onRemove;
};

/// The players whom the player has blocked, a field to block one more by id, and a way to unblock each. It redraws
/// when shown and after its own requests.
class BlacklistUI final : public DialogController {
public:
    void Show() { Refresh(); }
    void Refresh();

    void AddBlacklist();
    void RemoveBlacklist(int index);

private:
    struct Blocked {
        std::string UserId;
        std::string UserName;
    };

    Label textCount{this, "textCount"};
    Input inputUserId{this, "inputUserId"};
    Button buttonAdd{this, "buttonAdd", &BlacklistUI::AddBlacklist};
    TableView tableBlocked{this, "tableBlocked"};
    std::vector<Blocked> blocked;
};

} // namespace velmor
