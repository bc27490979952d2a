/*
 * Shows morale as a figure and a share of MaxMorale: 50 fills half and counts as low.
 */
#include "features/home/army/MoraleGauge.h"

#include "base/Format.h"
#include "base/Numbers.h"

namespace velmor {

VELMOR_CONTROLLER(MoraleGauge);

void MoraleGauge::Show(int value) const
{
    morale.SetText(Format("{0}", value));
    slider.SetValue(Ratio(value, MaxMorale));
    GetNode().SetProperty("low", value <= LowMorale);
}

} // namespace velmor
