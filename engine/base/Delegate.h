#pragma once
// A callable with identity, for handler lists keyed by the handler: a member function bound to a
// receiver equals the same member on the same receiver, a lambda equals only itself (and its
// copies). A delegate that watches its receiver's lifetime reports itself dead once it is gone.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/base/Lifetime.h"

namespace Engine {

// What two delegates compare by.
struct DelegateKey {
    enum class Kind : std::uint8_t { Empty, Unique, Function, Member };

    Kind kind = Kind::Empty;
    std::uintptr_t target = 0;                              // receiver, function address or unique id
    std::size_t type = 0;                                   // receiver type and member signature
    std::array<unsigned char, 2 * sizeof(void*)> member{};  // the member pointer's bytes

    bool operator==(const DelegateKey&) const = default;
    std::size_t Hash() const;
    static std::uintptr_t NextUniqueId();
};

// Receivers that own a Lifetime expose it through LifeWatch(); bound delegates then watch it.
template <typename T>
concept Watchable = requires(const T& t) {
    { t.LifeWatch() } -> std::same_as<Engine::LifeWatch>;
};

template <typename Signature>
class Delegate;

template <typename T>
inline constexpr bool kIsDelegate = false;
template <typename Signature>
inline constexpr bool kIsDelegate<Delegate<Signature>> = true;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // Any other callable: unique identity, shared only by copies of this delegate.
    template <typename F>
    requires(!kIsDelegate<std::decay_t<F>> && std::is_invocable_r_v<R, F&, Args...> &&
             !std::is_convertible_v<F, R (*)(Args...)>) Delegate(F&& callable)
        : call_(std::forward<F>(callable)) {
        key_.kind = DelegateKey::Kind::Unique;
        key_.target = DelegateKey::NextUniqueId();
    }

    // Capture-less lambdas and free functions: identified by the function's address.
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_convertible_v<F, R (*)(Args...)>)
        Delegate(F&& function) {
        R (*pointer)(Args...) = function;
        call_ = pointer;
        key_.kind = DelegateKey::Kind::Function;
        key_.target = reinterpret_cast<std::uintptr_t>(pointer);
    }

    // A delegate of another signature that this one's arguments can call (a member taking
    // `const T&` where the handler takes `T`): it keeps that delegate's identity and watch, so an
    // equal conversion removes it and a dead receiver is still skipped.
    template <typename OtherR, typename... OtherArgs>
    requires(!std::is_same_v<Delegate<OtherR(OtherArgs...)>, Delegate> &&
             std::is_invocable_r_v<R, const Delegate<OtherR(OtherArgs...)>&, Args...>)
        Delegate(const Delegate<OtherR(OtherArgs...)>& other)
        : key_(other.key_), watch_(other.watch_) {
        if (!other.IsEmpty())
            call_ = other;
    }

    template <typename T>
    static Delegate Bind(T* receiver, R (T::*method)(Args...)) {
        return BindMember(receiver, method);
    }

    template <typename T>
    static Delegate Bind(const T* receiver, R (T::*method)(Args...) const) {
        return BindMember(receiver, method);
    }

    // The same delegate, also skipped once the given lifetime ends.
    Delegate WatchedBy(LifeWatch watch) const {
        Delegate copy = *this;
        copy.watch_ = std::move(watch);
        return copy;
    }

    R operator()(Args... args) const {
        if (invokeMember_)
            return invokeMember_(key_, std::forward<Args>(args)...);
        return call_(std::forward<Args>(args)...);
    }

    bool IsEmpty() const { return !invokeMember_ && !call_; }
    bool IsAlive() const { return !IsEmpty() && watch_.IsAlive(); }
    const DelegateKey& Key() const { return key_; }

    bool operator==(const Delegate& other) const { return key_ == other.key_; }

private:
    template <typename>
    friend class Delegate;

    // Bound members are called through the key itself (receiver and member pointer), so copying
    // such a delegate never allocates.
    template <typename T, typename M>
    static Delegate BindMember(T* receiver, M method) {
        static_assert(sizeof(M) <= sizeof(DelegateKey::member));
        Delegate d;
        d.invokeMember_ = [](const DelegateKey& key, Args... args) -> R {
            M member;
            std::memcpy(&member, key.member.data(), sizeof(M));
            return (reinterpret_cast<T*>(key.target)->*member)(std::forward<Args>(args)...);
        };
        d.key_.kind = DelegateKey::Kind::Member;
        d.key_.target = reinterpret_cast<std::uintptr_t>(receiver);
        d.key_.type = typeid(T).hash_code() ^ (typeid(M).hash_code() << 1);
        std::memcpy(d.key_.member.data(), &method, sizeof(M));
        if constexpr (Watchable<T>) {
            if (receiver)
                d.watch_ = receiver->LifeWatch();
        }
        return d;
    }

    R (*invokeMember_)(const DelegateKey&, Args...) = nullptr;
    std::function<R(Args...)> call_;
    DelegateKey key_;
    LifeWatch watch_;
};

using Action = Delegate<void()>;

}  // namespace Engine

template <>
struct std::hash<Engine::DelegateKey> {
    std::size_t operator()(const Engine::DelegateKey& key) const { return key.Hash(); }
};

template <typename R, typename... Args>
struct std::hash<Engine::Delegate<R(Args...)>> {
    std::size_t operator()(const Engine::Delegate<R(Args...)>& d) const { return d.Key().Hash(); }
};
