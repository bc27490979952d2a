/*
 * Passes the army's morale to the gauge, marks the page as spent at zero or below, and writes the
 * training gain, 5 as "+5".
 */
#include "features/home/army/BarrackMoralePage.h"

#include "base/Format.h"
#include "features/home/army/MoraleGauge.h"

namespace velmor {

VELMOR_CONTROLLER(BarrackMoralePage);

BarrackMoralePage::BarrackMoralePage() : nhiethuyet(this, "nhiethuyet") {}

void BarrackMoralePage::Show(int morale, int perTraining) const
{
    nhiethuyet->Show(morale);
    GetNode().SetProperty("moraleSpent", morale <= 0);
    luyenbinh.SetText(Format("+{0}", perTraining));
}

} // namespace velmor
