#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

/// The whole guild log, newest first, as it stood when the window opened.
class GuildLogUI final : public DialogController {
public:
    void Show(const std::vector<std::string>& logs);

private:
    Label content{this, "content"};
};

} // namespace velmor
