#pragma once

#include <memory>
#include <utility>

namespace velmor::sandbox {

/// A value that the copies of its owner share until one of them changes it, so that copying the owner costs a
/// pointer for it. What was read from it before a change stays as it was, in the copies that did not change.
template <class T>
class CopyOnWrite {
public:
    CopyOnWrite() : value(std::make_shared<T>()) {}

    const T& operator*() const { return *value; }
    const T* operator->() const { return value.get(); }

    /// This owner's own value, to change: made its own first if another copy shares it.
    T& Edit()
    {
        if (value.use_count() > 1)
            value = std::make_shared<T>(std::as_const(*value));
        return *value;
    }

    /// Whether both are the same value, unchanged since one was copied from the other.
    bool Shares(const CopyOnWrite& other) const { return value == other.value; }

private:
    std::shared_ptr<T> value;
};

} // namespace velmor::sandbox
