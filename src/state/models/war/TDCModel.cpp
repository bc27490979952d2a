#include "state/models/war/TDCModel.h"

namespace velmor {

TDCModel::TDCModel() = default;

void TDCModel::AddMerit(int gain)
{
    SyncPrimitve(MeritKey, CongHuan() + gain);
    SyncPrimitve(PeakMeritKey, PeakCongHuan() + gain);
}

} // namespace velmor
