#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class GuildModel;
struct CoLoaRegisterData;

/// A guild registered to attack the citadel.
class CoLoaWarRegisteredGuildCell final : public Controller {
public:
    void Show(const GuildModel& guildInfo) const;

private:
    Image guildIcon{this, "guildIcon.picture"};
    Label guildName{this, "guildName"};
    Label guildPower{this, "guildPower"};
    Label guildStrong{this, "guildStrong"};
};

/// Before the siege: who holds the citadel, the player's guild, the daily match time and the day's registration hours,
/// the registered guilds, and the way in once the siege is near.
class ColoaWarRegisterUI final : public DialogController {
public:
    /// As the citadel's state shows it: `onClose` comes once it has slid out.
    void Show(Callback<> onClose);
    /// Draws what the registration holds now.
    void Show();
    void OnUIRefresh() override;

    void Register();
    void Play();
    void SetupWarForces();
    void ShowHelp();

    bool IsRegisteredGuild() const { return isRegisteredGuild; }

private:
    void OnCreate() override;
    void RefreshGuildList();
    void RefreshPlay();
    void RefreshForceBadge();
    void FillRow(int row);

    Node objOwnerInfo{this, "objOwnerInfo"};
    Image ownerIcon{this, "ownerIcon.picture"};
    Label ownerName{this, "ownerName"};
    Label ownerPower{this, "ownerPower"};
    Label ownerStrong{this, "ownerStrong"};
    Node objOwnerNone{this, "objOwnerNone"};
    Node objMyGuildInfo{this, "objMyGuildInfo"};
    Image guildIcon{this, "guildIcon.picture"};
    Label guildName{this, "guildName"};
    Label guildPower{this, "guildPower"};
    Label guildStrong{this, "guildStrong"};
    Node objGuildNone{this, "objGuildNone"};
    Label warMatchTime{this, "warMatchTime"};
    Label registerTime{this, "registerTime"};
    Button objBtnRegister{this, "objBtnRegister", &ColoaWarRegisterUI::Register};
    Button objBtnPlay{this, "objBtnPlay", &ColoaWarRegisterUI::Play};
    Button buttonForces{this, "buttonForces", &ColoaWarRegisterUI::SetupWarForces};
    Button buttonHelp{this, "buttonHelp", &ColoaWarRegisterUI::ShowHelp};
    Node objNotifyForce{this, "objNotifyForce"};
    TableView m_tableView{this, "m_tableView"};
    Node objEmpty{this, "objEmpty"};

    Ref<CoLoaRegisterData> registerInfo;
    std::int64_t preSec = -1;
    ChangeWatch versionRegister;
    bool isRegisteredGuild = false;
};

} // namespace velmor
