#pragma once

#include <string_view>

namespace velmor {

/// Mesa's and others' drawing on the processor, which some machines without a GPU offer as their OpenGL.
bool IsSoftwareRasteriser(std::string_view openGlRenderer);

/// Where OpenGL is only drawn on the processor, Qt Quick's own software renderer draws the same frames at less
/// memory (no compiler of shaders and its threads) and time. A renderer that the environment names, and a real GPU,
/// are left as they are. Call before the first window.
void ChooseRenderer();

} // namespace velmor
