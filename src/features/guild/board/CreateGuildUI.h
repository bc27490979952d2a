#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Founding a guild: its name, one of the banners, and the price.
class CreateGuildUI final : public DialogController {
public:
    static constexpr int IconCount = 25;

    /// `onCreate` gets the filtered name and the banner.
    void Show(Callback<const std::string&, int> onCreate);
    void SelectIcon(int index);
    void Create();

    int GuildType() const { return guildType; }

private:
    void OnCreate() override;

    Input inputName{this, "inputName"};
    List<Button> icons{this, "icons"};
    Label itemCash{this, "itemCash"};
    Button buttonCreate{this, "buttonCreate", &CreateGuildUI::Create};

    int guildType = 0;
    Callback<const std::string&, int> _onCreate;
};

} // namespace velmor
