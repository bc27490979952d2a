/*
 * Adds the same gain to both merit fields, writing them through their sync keys.
 */
#include "state/models/war/TDCModel.h"

#include "base/Numbers.h"

namespace velmor {

TDCModel::TDCModel() = default;

void TDCModel::AddMerit(int gain)
{
    SyncPrimitve(MeritKey, SaturatingAdd(CongHuan(), gain));
    SyncPrimitve(PeakMeritKey, SaturatingAdd(PeakCongHuan(), gain));
}

} // namespace velmor
