#pragma once

namespace velmor::DataHelper {

/// Some skills exist twice, under one id for each kind of hero.
bool IsSameSkill(int skillA, int skillB);

} // namespace velmor::DataHelper
