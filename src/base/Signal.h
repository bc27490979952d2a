#pragma once

#include "base/Callback.h"

namespace velmor {

/// A list of listeners. A listener leaves by itself when its owner is gone. The list may change while it is being
/// called: who joins hears the next event, and who leaves is not called any more.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    void Add(Callback<Args...> listener)
    {
        std::shared_ptr<Link>* end = &first;
        while (*end) {
            if ((*end)->listener)
                end = &(*end)->next;
            else
                *end = std::shared_ptr<Link>((*end)->next);
        }
        *end = std::make_shared<Link>(Link{std::move(listener), ++joined});
    }

    /// Makes this the only listener.
    void Set(Callback<Args...> listener)
    {
        Clear();
        Add(std::move(listener));
    }

    void Remove(const Owner& owner)
    {
        for (Link* link = first.get(); link; link = link->next.get())
            if (link->listener.BelongsTo(owner))
                link->listener = nullptr;
    }

    void Clear()
    {
        for (auto link = std::exchange(first, nullptr); link; link = link->next)
            link->listener = nullptr;
    }

    void operator()(Args... args) const
    {
        // Nothing of this object is touched after the first listener, which may destroy it.
        const std::size_t last = joined;
        for (auto link = first; link && link->number <= last; link = link->next)
            link->listener(args...);
    }

private:
    /// A call walks the chain without allocating; a link that is taken out still leads on to the rest.
    struct Link {
        Callback<Args...> listener;
        std::size_t number;
        std::shared_ptr<Link> next;
    };

    std::shared_ptr<Link> first;
    std::size_t joined = 0;
};

} // namespace velmor
