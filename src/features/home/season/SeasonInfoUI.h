#pragma once

#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// The season, its bonus and the time it has left. Left open, it turns to the next season by itself.
class SeasonInfoUI : public DialogController {
public:
    void OnUIStart() override;
    void OnUIRefresh() override;

private:
    void RefreshSeason();
    void RefreshTimer();

    Image background{this, "background"};
    Label bonus{this, "bonus"};
    Label timer{this, "timer"};

    int season = 0;
    std::int64_t nextSeasonTimer = 0;
    ChangeWatch second;
};

} // namespace velmor
