#pragma once

#include "features/home/buildings/pages/PopulationPage.h"

namespace velmor {

/// The governor's hall: the castle's people, production and land at a glance, and the way to relief.
class TuongPhuUI final : public PopulationPage {
private:
    /// One use of the land: its amount, and a bar for its share of the whole.
    struct LandShare {
        LandShare(Controller* page, const std::string& id) : Amount(page, id + ".amount"), Bar(page, id + ".bar") {}

        Label Amount;
        Slider Bar;
    };

    void Refresh() override;
    void RefreshPopulation() const override;
    void RefreshProduction() const;
    void RefreshLand() const;
    void PhatChan();

    Label popularity{this, "popularity"};
    Slider popularityBar{this, "popularityBar"};
    Button btnPhatChan{this, "btnPhatChan", &TuongPhuUI::PhatChan};

    Label totalPop{this, "totalPop"};
    Label workers{this, "totalWorkers"};
    Label freePop{this, "freePop"};

    Label popInc{this, "popInc"};
    Label peasantInc{this, "peasantInc"};
    Label goldInc{this, "goldInc"};
    Label foodInc{this, "foodInc"};

    Label totalLand{this, "totalLand"};
    LandShare farmLand{this, "farmLand"};
    LandShare workshopLand{this, "workshopLand"};
    LandShare houseLand{this, "houseLand"};
    LandShare trainingGroupLand{this, "trainingGroupLand"};
    LandShare emptyLand{this, "emptyLand"};
};

} // namespace velmor
