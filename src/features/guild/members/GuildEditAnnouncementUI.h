#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// The president's editor of the guild's announcement. It hands the filtered text to its owner, who sends it.
class GuildEditAnnouncementUI final : public DialogController {
public:
    static constexpr int CharacterLimit = 250;

    void Show(const std::string& announcement, Callback<const std::string&> onSend);
    void Send();

private:
    Input inputContent{this, "inputContent"};
    Button buttonSend{this, "buttonSend", &GuildEditAnnouncementUI::Send};

    Callback<const std::string&> _onSend;
};

} // namespace velmor
