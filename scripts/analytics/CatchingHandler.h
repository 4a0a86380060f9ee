#pragma once
// An analytics handler that never fails the code that reported the event: what it throws is
// logged with the bridge's name and it returns. Each wrapped handler is a plain function, so a
// second subscription of it is recognised as the same one.

#include <exception>

#include "engine/base/Log.h"

namespace Game {

template <const char* Source, auto Handle>
struct CatchingHandler;

template <const char* Source, typename... Args, void (*Handle)(Args...)>
struct CatchingHandler<Source, Handle> {
    static void Call(Args... args) {
        try {
            Handle(args...);
        } catch (...) {
            Engine::Log::Error(Source, std::current_exception());
        }
    }
};

}  // namespace Game
