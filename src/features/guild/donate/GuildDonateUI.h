#pragma once

#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class GiftResourceCell;

/// One way to donate: the guild points it gives and what it costs.
class LMDonateItem final : public Controller {
public:
    LMDonateItem();
    void Show(std::int64_t cash, std::int64_t gold) const;

    const int donateId = Property<int>("donateId");
    Button ButtonDonate{this, "buttonDonate"};

private:
    Label bonus{this, "bonus"};
    Child<GiftResourceCell> cost;
};

/// The player's guild points and the ways to donate for more.
class GuildDonateUI final : public DialogController {
public:
    void Show();
    void Refresh();
    void OnUIRefresh() override;

    void Donate(const LMDonateItem& item);

private:
    void OnCreate() override;
    void ShowRank();
    void ShowHelp();

    Label guildPoints{this, "guildPoints"};
    Label todayPoints{this, "todayPoints"};
    List<LMDonateItem> donateItems{this, "donateItems"};
    Button buttonRank{this, "buttonRank", &GuildDonateUI::ShowRank};
    Button buttonHelp{this, "buttonHelp", &GuildDonateUI::ShowHelp};
    ChangeWatch versionDonate;
};

} // namespace velmor
