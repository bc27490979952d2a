#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace velmor {

/// Carries the results of background work to the main thread, and knows whether any are still to come.
class Mailbox {
public:
    using Delivery = std::function<void()>;

    /// Runs the delivery in the next Deliver(). Any thread.
    void Post(Delivery delivery);

    template <typename Receiver, typename First, typename... Rest>
    void Post(Receiver receiver, First first, Rest... rest)
    {
        Post([=] { receiver(first, rest...); });
    }

    /// Announces work that will end in exactly one Fulfil(). Any thread.
    void Expect();
    void Fulfil(Delivery delivery);

    /// Runs what has arrived; what those deliveries post waits for the next call.
    void Deliver();
    bool IsBusy() const;

private:
    mutable std::mutex mutex;
    std::vector<Delivery> arrived;
    int expected = 0;
};

} // namespace velmor
