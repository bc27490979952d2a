#pragma once

#include "base/Callback.h"

#include <vector>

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
        std::erase_if(listeners, [](const auto& entry) { return !*entry; });
        listeners.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
    }

    /// Makes this the only listener.
    void Set(Callback<Args...> listener)
    {
        Clear();
        Add(std::move(listener));
    }

    void Remove(const Owner& owner)
    {
        for (const auto& entry : listeners)
            if (entry->BelongsTo(owner))
                *entry = nullptr;
    }

    void Clear()
    {
        for (const auto& entry : listeners)
            *entry = nullptr;
        listeners.clear();
    }

    void operator()(Args... args) const
    {
        const auto snapshot = listeners;
        for (const auto& entry : snapshot)
            (*entry)(args...);
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> listeners;
};

} // namespace velmor
