/*
 * Queues callbacks from any thread under one mutex and runs them on the thread that calls
 * Deliver().
 */
#include "engine/core/Mailbox.h"

#include "engine/core/Log.h"

namespace velmor {

void Mailbox::Post(Delivery delivery)
{
    const std::scoped_lock lock(mutex);
    arrived.push_back(std::move(delivery));
}

void Mailbox::Expect()
{
    const std::scoped_lock lock(mutex);
    ++expected;
}

void Mailbox::Fulfil(Delivery delivery)
{
    const std::scoped_lock lock(mutex);
    // Queued and counted down under one lock, so IsBusy() cannot see a moment with neither.
    arrived.push_back(std::move(delivery));
    --expected;
}

void Mailbox::Deliver()
{
    std::vector<Delivery> batch;
    {
        const std::scoped_lock lock(mutex);
        // Taking the batch out first lets deliveries post without deadlock.
        batch.swap(arrived);
    }
    for (const Delivery& delivery : batch)
        Guarded("service result", delivery);
}

bool Mailbox::IsBusy() const
{
    const std::scoped_lock lock(mutex);
    return expected > 0 || !arrived.empty();
}

} // namespace velmor
