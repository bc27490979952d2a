#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace velmor {

[[noreturn]] void ThrowNullRef(const std::type_info& refType);

/// A shared record. It may be null, and then using it throws instead of crashing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(std::shared_ptr<U> shared) : pointer(std::move(shared)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : pointer(other.Shared()) {}

    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!pointer)
            ThrowNullRef(typeid(Ref));
        return pointer.get();
    }

    /// Null when the reference is.
    T* Get() const { return pointer.get(); }
    const std::shared_ptr<T>& Shared() const { return pointer; }

    explicit operator bool() const { return pointer != nullptr; }
    bool operator==(std::nullptr_t) const { return pointer == nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }

private:
    std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// Null when the record is not a `T`.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref)
{
    return std::dynamic_pointer_cast<T>(ref.Shared());
}

} // namespace velmor
