/*
 * Owns the machine-facing parts for as long as a Services object lives and hands out references to
 * them. A file-wide pointer, set by the constructor and cleared by the destructor, is what
 * Current() reads. Results of asynchronous work reach their callbacks through the mailbox when
 * Poll is called.
 */
#include "engine/Services.h"

#include "engine/ServiceParts.h"
#include "engine/resources/AssetBundles.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"

#include <stdexcept>

namespace velmor {
namespace {

Services* current = nullptr;

} // namespace

// Member order matters: the stores, resources and bundles are built from parts, and bundles also
// needs resources. Destruction runs in reverse, so the mailbox outlives the members that were
// given a reference to it.
struct Services::State {
    ServiceParts parts;
    velmor::Preferences preferences{parts.PreferenceStorage};
    velmor::ProtectedStore protectedStore{parts.ProtectedStorage};
    velmor::Resources resources{*parts.Results, parts.ShareFolder};
    AssetBundles bundles{*parts.Results, resources.StreamingAssetsFolder()};

    // The initializer moves from the argument, whereas the default initializers above see the
    // member of the same name, which is filled by then.
    explicit State(ServiceParts parts) : parts(std::move(parts)) {}
};

Services::Services(ServiceParts parts) : state(std::make_unique<State>(std::move(parts)))
{
    // A throw here destroys the new state but does not run ~Services, so current still points at
    // the first object.
    if (current)
        throw std::logic_error("There is already a Services object");
    current = this;
}

Services::~Services()
{
    // This runs before state is destroyed, so Current() throws if it is called while the parts are
    // being torn down.
    current = nullptr;
}

Services& Services::Current()
{
    if (!current)
        throw std::logic_error("There is no Services object");
    return *current;
}

Clock& Services::Clock() const
{
    return *state->parts.Clock;
}

Random& Services::Random() const
{
    return *state->parts.Random;
}

Preferences& Services::Preferences() const
{
    return state->preferences;
}

ProtectedStore& Services::ProtectedStore() const
{
    return state->protectedStore;
}

Resources& Services::Resources() const
{
    return state->resources;
}

AssetBundles& Services::Bundles() const
{
    return state->bundles;
}

IHttp& Services::Http() const
{
    return *state->parts.Http;
}

IAudio& Services::Audio() const
{
    return *state->parts.Audio;
}

IDevice& Services::Device() const
{
    return *state->parts.Device;
}

const DeviceServices& Services::Outside() const
{
    return state->parts.Outside;
}

void Services::Poll()
{
    state->parts.Results->Deliver();
}

bool Services::IsBusy() const
{
    return state->parts.Results->IsBusy();
}

} // namespace velmor
