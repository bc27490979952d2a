#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/GrayscaleButton.h"

namespace velmor {

class IndexModel;

/// Another player's profile, with the buttons to attack, scout, befriend and write. Here the client's attack rules
/// hold: only rivals of the player's level or one above, outside the player's guild, from level 3.
class OpponentInfoUI final : public DialogController {
public:
    /// Without `onAttack`, as from the chat, there is no attack button.
    void Show(Ref<IndexModel> opponentInfo, Callback<> onAttack);

    void DoAttack();
    void DoSpy();
    void AddFriend();
    void SendMessage();

    void OnUIActive() override;
    void OnUIRefresh() override;

private:
    void ApplyAttackRules();
    void RefreshTimer();

    Label opponentName{this, "opponentName"};
    Label gloryLevel{this, "gloryLevel"};
    Label kingdom{this, "kingdom"};
    Label leaderName{this, "leaderName"};
    Image leaderImage{this, "leaderImage"};
    Node objGuild{this, "objGuild"};
    Image guildIcon{this, "guildIcon"};
    Label guildName{this, "guildName"};
    Label guildFunc{this, "guildFunc"};
    Node objShield{this, "objShield"};
    Label shieldTimer{this, "shieldTimer"};
    Label costSpy{this, "costSpy"};
    Label costAttack{this, "costAttack"};
    Node objLockSpy{this, "objLockSpy"};
    GrayscaleButton objBtnSpy{this, "objBtnSpy", &OpponentInfoUI::DoSpy};
    GrayscaleButton objBtnAtk{this, "objBtnAtk", &OpponentInfoUI::DoAttack};
    Node objRequireGloryLevel{this, "objRequireGloryLevel"};
    Node objRequireGloryLevel2{this, "objRequireGloryLevel2"};
    Node objSameGuild{this, "objSameGuild"};
    Button objAddFriend{this, "objAddFriend", &OpponentInfoUI::AddFriend};
    Button buttonMessage{this, "buttonMessage", &OpponentInfoUI::SendMessage};

    Ref<IndexModel> opponent;
    Callback<> onAttack;
    std::int64_t preSec = 0;
    std::int64_t shieldTimeEnd = 0;
    bool runningTimer = false;
};

} // namespace velmor
