#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceServices.h"
#include "engine/storage/Storage.h"
#include "engine/web/Http.h"

namespace velmor {

/// What differs between a desktop, a phone and a test.
struct ServiceParts {
    /// First, so that it outlives the parts that post to it.
    std::unique_ptr<Mailbox> Results = std::make_unique<Mailbox>();
    std::string ShareFolder;
    std::shared_ptr<velmor::Clock> Clock;
    std::unique_ptr<velmor::Random> Random;
    std::shared_ptr<IStorage> PreferenceStorage;
    std::shared_ptr<IStorage> ProtectedStorage;
    std::unique_ptr<IHttp> Http;
    std::unique_ptr<IAudio> Audio;
    std::unique_ptr<IDevice> Device;
    DeviceServices Outside;
};

} // namespace velmor
