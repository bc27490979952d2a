/*
 * Picks the platform at compile time and names it.
 */
#include "engine/device/Device.h"

#include <QtGlobal>

namespace velmor {

Platform BuildPlatform()
{
#if defined(Q_OS_ANDROID)
    return Platform::Android;
#elif defined(Q_OS_IOS)
    return Platform::IPhone;
#elif defined(Q_OS_WIN)
    return Platform::Windows;
#elif defined(Q_OS_MACOS)
    return Platform::MacOS;
#else
    // Every system not listed above counts as Linux.
    return Platform::Linux;
#endif
}

std::string PlatformName(Platform platform)
{
    switch (platform) {
    case Platform::Android:
        return "Android";
    case Platform::IPhone:
        return "iOS";
    case Platform::Windows:
        return "Windows";
    case Platform::MacOS:
        return "macOS";
    case Platform::Linux:
        // Shares the return below, which also covers values outside the enum. Without a default,
        // compilers can warn about an enumerator that has no case.
        break;
    }
    return "Linux";
}

} // namespace velmor
