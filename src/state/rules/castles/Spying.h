#pragma once

namespace velmor {
class CastleModel;
class ClientModel;
} // namespace velmor

namespace velmor::DataHelper {

constexpr int MaxSpyLevel = 14;

int SpyPoints(const CastleModel& castle, const ClientModel& client, float effect = 1);
/// 1 to `MaxSpyLevel`.
int SpyPointLevel(int points);

} // namespace velmor::DataHelper
