#pragma once

#include "data/VelmorSettings.h"
#include "engine/Widgets.h"
#include "framework/ui/UIController.h"

namespace velmor {

/// A button for each server that the build offers.
class SelectServerUI final : public UIController {
public:
    void Show(Callback<VelmorSettings::ConfigId> onSelectServer);
    void OnUIRefresh() override;

private:
    Template<Button> serverItems{this, "serverItems"};
};

} // namespace velmor
