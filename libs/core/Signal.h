#pragma once
// An event that owners expose as a field: handlers subscribe, and a fire calls them synchronously in
// list order. Signal<> takes no arguments, Signal<T> one, Signal<T1, T2> two. A handler may carry a
// tag; an untagged fire reaches the untagged handlers, a tagged fire those and the equal tag's.

#include <exception>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/SignalHandlerList.h"
#include "libs/core/SignalTag.h"

namespace VardixGames::Core {

template <typename... Args>
class Signal {
public:
    using Handler = Engine::Delegate<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    bool IsDisposed() const { return list_.IsDisposed(); }
    bool HasListeners() const { return list_.HasListeners(); }

    void Add(const Handler& handler) { AddInternal(handler, false, {}, false); }
    void Add(const SignalTag& tag, const Handler& handler) { AddInternal(handler, false, tag, false); }
    void AddFirst(const Handler& handler) { AddInternal(handler, true, {}, false); }
    void AddFirst(const SignalTag& tag, const Handler& handler) { AddInternal(handler, true, tag, false); }
    void Once(const Handler& handler) { AddInternal(handler, false, {}, true); }
    void Once(const SignalTag& tag, const Handler& handler) { AddInternal(handler, false, tag, true); }
    void OnceFirst(const Handler& handler) { AddInternal(handler, true, {}, true); }
    void OnceFirst(const SignalTag& tag, const Handler& handler) { AddInternal(handler, true, tag, true); }

    void Fire(Args... args) { FireTagged(SignalTag{}, std::forward<Args>(args)...); }
    void Fire(const SignalTag& tag, Args... args) { FireTagged(tag, std::forward<Args>(args)...); }
    // An untagged fire in which a handler that throws is logged as an error, prefixed with
    // `source`, and the fire goes on with the next handler.
    void FireCatching(std::string_view source, Args... args) {
        FireEach(SignalTag{}, [&](const Handler& handler) {
            try {
                handler(args...);
            } catch (...) {
                Engine::Log::Error(source, std::current_exception());
            }
        });
    }

    // Fires on the next delayed-call tick. The plain SafeFire() of Signal<> coalesces: every
    // request before that tick is served by one fire. Each other form fires once per request.
    void SafeFire(Args... args) {
        if constexpr (sizeof...(Args) == 0) {
            if (IsDisposed())
                return;
            DelayedCall::Once(Engine::Action::Bind(this, &Signal::FireDeferred).WatchedBy(Watch()));
        } else {
            SafeFire(SignalTag{}, std::forward<Args>(args)...);
        }
    }

    void SafeFire(const SignalTag& tag, Args... args) {
        if (IsDisposed())
            return;
        Engine::Action deferred([this, tag, values = std::tuple<std::decay_t<Args>...>(args...)] {
            std::apply([this, &tag](const auto&... v) { FireTagged(tag, v...); }, values);
        });
        DelayedCall::Once(deferred.WatchedBy(Watch()));
    }

    void Remove(const Handler& handler, const SignalTag& tag = {}) {
        list_.RemoveFirst([&](const Record& r) { return r.tag == tag && *r.handler == handler; });
    }

    // Without a tag every record goes; with one, the records of that tag (never untagged ones).
    void RemoveAll(const SignalTag& tag = {}) {
        if (!tag.IsPresent()) {
            list_.Clear();
        } else {
            list_.RemoveEvery([&](const Record& r) { return r.tag == tag; });
        }
    }

    void Dispose() { list_.Dispose(); }

private:
    struct Record {
        std::shared_ptr<const Handler> handler;
        SignalTag tag;
        bool once = false;
    };

    void AddInternal(const Handler& handler, bool first, const SignalTag& tag, bool once) {
        if (handler.IsEmpty())
            return;
        list_.Insert(Record{std::make_shared<const Handler>(handler), tag, once}, first,
                     [&](const Record& r) { return r.tag == tag && *r.handler == handler; });
    }

    template <typename Invoke>
    void FireEach(const SignalTag& tag, Invoke invoke) {
        list_.Fire([&tag](const Record& r) { return !r.tag.IsPresent() || r.tag == tag; }, invoke);
    }

    void FireTagged(const SignalTag& tag, Args... args) {
        FireEach(tag, [&](const Handler& handler) { handler(args...); });
    }

    void FireDeferred() { FireTagged(SignalTag{}); }

    Engine::LifeWatch Watch() {
        if (!life_)
            life_ = std::make_unique<Engine::Lifetime>();
        return life_->Watch();
    }

    SignalHandlerList<Record> list_;
    // Made by the first deferred fire; ends with the signal, so a fire still pending does nothing.
    std::unique_ptr<Engine::Lifetime> life_;
};

}  // namespace VardixGames::Core
