#pragma once

namespace velmor {

/// Opens the top-up window; it is destroyed when it closes.
void OpenPayment();
/// The home's name for it.
inline void DoExchange()
{
    OpenPayment();
}

} // namespace velmor
