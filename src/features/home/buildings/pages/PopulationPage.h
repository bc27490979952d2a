#pragma once

#include "features/home/buildings/BuildingPage.h"

namespace velmor {

/// A page that shows the population, which grows between the server's messages.
class PopulationPage : public BuildingPage {
public:
    void OnRefreshUI(UIController& controller) override;

protected:
    /// Every few seconds; `Refresh` calls it too.
    virtual void RefreshPopulation() const = 0;

private:
    double nextRefreshDataTime = 0;
};

} // namespace velmor
