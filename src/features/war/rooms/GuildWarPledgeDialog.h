#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <cstdint>

namespace velmor {

/// Abstract: an officer commits the guild to a war with a share of its power. The own guild, the day's war count
/// with the next war's bonus, the share, and the members chosen for the war.
class GuildWarPledgeDialog : public DialogController {
public:
    /// The share of the guild's power chosen, in per cent.
    int Power() const;
    /// The chooser of members; whatever it holds as it closes is sent.
    void ShowMembers();
    void OnUIRefresh() override;

protected:
    void OnCreate() override;
    void ShowOwnGuild();
    /// The guild's power times the share, in 64 bits: a strong guild overflows 32.
    std::int64_t SharedPower() const;
    virtual void RefreshPowerStatus();
    virtual void OnPowerValueChanged() { RefreshPowerStatus(); }

    Dropdown powerMatch{this, "powerMatch"};

private:
    Image guildIcon{this, "guildIcon.picture"};
    Label guildName{this, "guildName"};
    Label guildPower{this, "guildPower"};
    Label dailyMatchCount{this, "dailyMatchCount"};
    Label bonusItemPercent{this, "bonusItemPercent"};
    Label bonusHeroExpPercent{this, "bonusHeroExpPercent"};
    Button buttonMembers{this, "buttonMembers", &GuildWarPledgeDialog::ShowMembers};

    int guildDataVersion = 0;
};

} // namespace velmor
