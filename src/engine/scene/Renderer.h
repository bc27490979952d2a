#pragma once

#include <string>

namespace velmor {

/// Whether a folder of devices (/dev) holds a GPU: a DRM card or render node, or a vendor's own device.
bool HoldsGpu(const std::string& deviceFolder);

/// On a desktop without a GPU, OpenGL is only drawn on the processor, and Qt Quick's own software renderer draws the
/// same frames in less memory (no shader compiler and its threads) and time. A renderer that the environment names,
/// and a machine with a GPU, are left as they are. Call before the first window.
void ChooseRenderer();

} // namespace velmor
