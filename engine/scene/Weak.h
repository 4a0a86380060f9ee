#pragma once
// A non-owning handle to a scene object or component that turns empty once its target is
// destroyed, so code holding on to a destroyed object never reaches freed memory.

#include "engine/base/Lifetime.h"

namespace Engine {

template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target) {
        if (target)
            watch_ = target->LifeWatch();
    }

    T* Get() const { return target_ && watch_.IsAlive() ? target_ : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Weak(); }

    // Two handles are equal when they were made from the same object.
    bool operator==(const Weak& other) const { return target_ == other.target_; }
    bool operator==(const T* other) const { return Get() == other; }

    // The target as stored, alive or not: only for identity (maps, clone remapping).
    T* Raw() const { return target_; }

private:
    T* target_ = nullptr;
    LifeWatch watch_;
};

}  // namespace Engine
