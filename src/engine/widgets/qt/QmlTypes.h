#pragma once

namespace velmor {

/// Offers the engine's items to the kit, as the module `Velmor.Engine`.
void RegisterQmlTypes();

} // namespace velmor
