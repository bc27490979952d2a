#pragma once

#include "state/models/ClientModel.h"
#include "support/ui/CommonUi.h"

#include <gmock/gmock.h>

namespace velmor {

/// The shared widgets, put together as in a dialog that sends a hero on an errand.
class WidgetFixture : public CommonUi {
protected:
    template <class T>
    T& Part(std::string_view id) const
    {
        return probe.FindNode(id).Get<T>();
    }

    ClientModel& Client() const { return player.Client(); }

    const Node probe = ui.GetScene().Instantiate("HeroErrandProbe", gameUI.RootUI);
};

} // namespace velmor
