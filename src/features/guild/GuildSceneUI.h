#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/DeferredPart.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class GuildListUI;
class GuildModel;
class GuildUI;
class UIGroup;

/// The screen of the guild state: the board while the player has no guild, else his own guild. It follows the
/// player's guild id, and is kept for the next opening.
class GuildSceneUI final : public DialogController {
public:
    void ShowGuildList(const std::vector<Ref<GuildModel>>& listGuilds, int guildCount, Callback<> onClose);
    void ShowGuild(Callback<> onClose);
    bool HasTab() const { return static_cast<bool>(activeGroup); }
    void FollowGuildId(int id) { guildId = id; }

    void OnUIActive() override;
    void OnUIDeactive() override;
    void OnUIRefresh() override;
    void OnUIRemoved() override;

private:
    void ShowTab(UIGroup& tab, Callback<> onClose);

    /// Each side is made the first time the player's guild calls for it: most players only ever see one.
    DeferredPart<GuildListUI> board{this, "boardPart"};
    DeferredPart<GuildUI> guild{this, "guildPart"};
    Weak<UIGroup> activeGroup;
    /// The player's guild id when a tab was last chosen.
    int guildId = 0;
};

} // namespace velmor
