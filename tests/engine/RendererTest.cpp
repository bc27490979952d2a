/*
 * Checks which entries of a device folder count as a GPU, each tried alone in a fresh folder.
 */
#include "engine/scene/Renderer.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(Renderer, AGpuIsADrmDeviceOrAVendorsOwn)
{
    struct Case {
        const char* Device;
        bool Gpu;
    };
    // The names nvidiactl and dri/by-path begin like accepted ones but carry no device number, so
    // they must not count.
    for (const auto& [device, gpu] : {Case{"dri/renderD128", true},
                                      {"dri/card0", true},
                                      {"nvidia0", true},
                                      {"nvidiactl", false},
                                      {"dri/by-path", false},
                                      {"tty0", false}}) {
        const TempFolder devices;
        devices.Write(device, "");
        EXPECT_EQ(HoldsGpu(devices.Path()), gpu) << device;
    }
    EXPECT_FALSE(HoldsGpu("/nowhere"));
}

} // namespace
} // namespace velmor
