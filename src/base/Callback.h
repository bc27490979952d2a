#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace velmor {

/// Tells whether an `Owner` is still there.
using Lifetime = std::weak_ptr<const void>;

template <class Function>
struct OwnedFunction {
    Lifetime lifetime;
    Function function;
};

/// Something that callbacks may capture. They are skipped once it is gone.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    template <class Function>
    OwnedFunction<Function> Owned(Function function) const
    {
        return {life, std::move(function)};
    }

    /// `Owned(&BuildingUI::Refresh)` calls the method on this object.
    template <class Class, class... Args>
    auto Owned(void (Class::*method)(Args...))
    {
        return Owned(
            [self = static_cast<Class*>(this), method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }

    bool IsAlive() const { return life != nullptr; }
    Lifetime GetLifetime() const { return life; }

protected:
    /// For owners that are gone for the game before their memory is freed.
    void EndLifetime() { life.reset(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// A function to call later. One that captures anything must come from `Owner::Owned`.
/// Calling an empty callback, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> &&
        (std::is_empty_v<Function> || std::is_pointer_v<Function>)Callback(Function captureless)
        : function(Share(std::move(captureless)))
    {
    }

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> Callback(OwnedFunction<Function> owned)
        : function(Share(std::move(owned.function))), lifetime(std::move(owned.lifetime)), hasOwner(true)
    {
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return function && !(hasOwner && lifetime.expired()); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // The function may replace or destroy the callback that holds it.
        const auto running = function;
        (*running)(std::forward<Args>(args)...);
    }

    bool BelongsTo(const Owner& owner) const { return hasOwner && lifetime.lock() == owner.GetLifetime().lock(); }

private:
    using Target = std::function<void(Args...)>;

    static std::shared_ptr<const Target> Share(Target target) { return std::make_shared<Target>(std::move(target)); }

    /// Shared, so that neither a call nor a copy allocates.
    std::shared_ptr<const Target> function;
    Lifetime lifetime;
    bool hasOwner = false;
};

/// A pointer to an `Owner` that turns null when the owner is gone, and throws when used then.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target(target), lifetime(target ? target->GetLifetime() : Lifetime()) {}
    Weak(T& target) : Weak(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(other.Get()) {}

    T* Get() const { return lifetime.expired() ? nullptr : target; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (lifetime.expired())
            throw std::bad_weak_ptr();
        return target;
    }

    explicit operator bool() const { return !lifetime.expired(); }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

} // namespace velmor
