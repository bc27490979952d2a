#include "engine/scene/Renderer.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(Renderer, OnlyARasteriserOnTheProcessorCountsAsSoftware)
{
    struct Case {
        const char* Renderer;
        bool Software;
    };
    for (const auto& [renderer, software] : {
             Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             {"softpipe", true},
             {"Software Rasterizer", true},
             {"GDI Generic", true},
             {"Gallium 0.4 on SWR", true},
             // A GPU driver built with LLVM is still a GPU.
             {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
             {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
             {"", false},
         })
        EXPECT_EQ(IsSoftwareRasteriser(renderer), software) << renderer;
}

} // namespace
} // namespace velmor
