#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class GuildListUI;
class GuildModel;

/// The board for a player who is in a guild: the guilds alone, without joining.
class ListGuildUI final : public DialogController {
public:
    ListGuildUI();

    void Show(const std::vector<Ref<GuildModel>>& listGuilds, int guildCount);
    void OnUIActive() override;
    void OnUIDeactive() override;

private:
    Child<GuildListUI> content;
};

} // namespace velmor
