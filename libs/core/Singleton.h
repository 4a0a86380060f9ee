#pragma once
// The lazily created shared instance of a manager class: `Singleton<LevelsManager>::Instance()`.
// Every access takes a lock of its own for that type, so two threads never create two
// instances; a constructor that throws leaves no instance and the next access tries again.

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/base/Delegate.h"

namespace Core {

// Resets every singleton made so far (test fixtures start each test from a fresh game).
class Singletons {
public:
    static void ResetAll();
    static void Register(const Engine::Action& reset);
};

template <typename T>
class Singleton {
public:
    static T& Instance() {
        std::lock_guard lock(LockObj());
        if (!instance()) {
            if (constructing())
                throw std::logic_error("A singleton's constructor reached its own instance");
            constructing() = true;
            try {
                instance() = std::make_unique<T>();
            } catch (...) {
                constructing() = false;
                throw;
            }
            constructing() = false;
            if (!registered()) {
                registered() = true;
                Singletons::Register(&Singleton::Reset);
            }
        }
        return *instance();
    }

    static bool HasInstance() {
        std::lock_guard lock(LockObj());
        return instance() != nullptr;
    }

    static void Reset() {
        std::unique_ptr<T> old;
        {
            std::lock_guard lock(LockObj());
            old = std::move(instance());
        }
    }

protected:
    Singleton() = default;

private:
    // Re-entrant, so a constructor that reaches its own instance throws instead of hanging.
    static std::recursive_mutex& LockObj() {
        static std::recursive_mutex lock;
        return lock;
    }
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T>& value = *new std::unique_ptr<T>;
        return value;
    }
    static bool& constructing() {
        static bool value = false;
        return value;
    }
    static bool& registered() {
        static bool value = false;
        return value;
    }
};

}  // namespace Core
