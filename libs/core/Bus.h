#pragma once
// A signal whose handlers are chosen by the event's class: a typed subscription receives the events
// whose run-time class is exactly its class, an untyped one every event of the bus. A function on
// a receiver is subscribed at most once, whatever the class.

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/SignalHandlerList.h"

namespace VardixGames::Core {

template <typename TBase>
class Bus {
public:
    template <typename T>
    using Handler = Engine::Delegate<void(const T&)>;

    Bus() = default;
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    bool IsDisposed() const { return list_.IsDisposed(); }
    bool HasListeners() const { return list_.HasListeners(); }

    template <typename T>
    void Add(const Handler<T>& handler) {
        AddTyped<T>(handler, false, false);
    }
    template <typename T>
    void AddFirst(const Handler<T>& handler) {
        AddTyped<T>(handler, true, false);
    }
    template <typename T>
    void Once(const Handler<T>& handler) {
        AddTyped<T>(handler, false, true);
    }
    template <typename T>
    void OnceFirst(const Handler<T>& handler) {
        AddTyped<T>(handler, true, true);
    }

    // Untyped: the handler receives every event.
    void Add(const Handler<TBase>& handler) { AddInternal<TBase>(handler, false, nullptr, false); }
    void AddFirst(const Handler<TBase>& handler) { AddInternal<TBase>(handler, true, nullptr, false); }
    void Once(const Handler<TBase>& handler) { AddInternal<TBase>(handler, false, nullptr, true); }
    void OnceFirst(const Handler<TBase>& handler) { AddInternal<TBase>(handler, true, nullptr, true); }

    // Removes the record of the handler's function and receiver, whatever class it was for.
    template <typename Signature>
    void Remove(const Engine::Delegate<Signature>& handler) {
        list_.RemoveFirst([&](const Record& r) { return r.handler->key == handler.Key(); });
    }

    void Fire(const TBase& event) {
        const std::type_info& type = typeid(event);
        list_.Fire([&type](const Record& r) { return !r.tag || *r.tag == type; },
                   [&event](const Subscription& s) { s.Call(event); });
    }

    // Delivers on the next delayed-call tick; every call delivers once.
    void SafeFire(std::shared_ptr<const TBase> event) {
        if (IsDisposed())
            return;
        if (!life_)
            life_ = std::make_unique<Engine::Lifetime>();
        Engine::Action deferred([this, event = std::move(event)] { Fire(*event); });
        DelayedCall::Once(deferred.WatchedBy(life_->Watch()));
    }

    // Removes the typed records of T; the untyped ones stay.
    template <typename T>
    void RemoveAll() {
        list_.RemoveEvery([](const Record& r) { return r.tag && *r.tag == typeid(T); });
    }

    void RemoveAll() { list_.Clear(); }
    void Dispose() { list_.Dispose(); }

private:
    struct Subscription {
        explicit Subscription(const Engine::DelegateKey& key) : key(key) {}
        virtual ~Subscription() = default;
        virtual void Call(const TBase& event) const = 0;
        virtual bool IsAlive() const = 0;
        Engine::DelegateKey key;
    };

    // Only events of exactly T reach a typed subscription, so the downcast is sound.
    template <typename T>
    struct TypedSubscription final : Subscription {
        explicit TypedSubscription(const Handler<T>& handler)
            : Subscription(handler.Key()), handler(handler) {}
        void Call(const TBase& event) const override { handler(static_cast<const T&>(event)); }
        bool IsAlive() const override { return handler.IsAlive(); }
        Handler<T> handler;
    };

    struct Record {
        std::shared_ptr<const Subscription> handler;
        const std::type_info* tag = nullptr;  // the event class; none for every event
        bool once = false;
    };

    template <typename T>
    void AddTyped(const Handler<T>& handler, bool first, bool once) {
        static_assert(std::is_base_of_v<TBase, T>, "a bus carries events of its base class only");
        AddInternal<T>(handler, first, &typeid(T), once);
    }

    template <typename T>
    void AddInternal(const Handler<T>& handler, bool first, const std::type_info* tag, bool once) {
        if (handler.IsEmpty())
            return;
        list_.Insert(Record{std::make_shared<const TypedSubscription<T>>(handler), tag, once}, first,
                     [&](const Record& r) { return r.handler->key == handler.Key(); });
    }

    SignalHandlerList<Record> list_;
    // Made by the first deferred fire; ends with the bus, so a fire still pending does nothing.
    std::unique_ptr<Engine::Lifetime> life_;
};

}  // namespace VardixGames::Core
