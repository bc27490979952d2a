#pragma once

namespace velmor {

/// Opens the jackpot window; the home fetches the wheel first.
void OpenJackpot();
/// Opens the promotion's lucky wheel.
void OpenMiniJackpot();

} // namespace velmor
