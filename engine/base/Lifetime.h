#pragma once
// Liveness tokens: an owner holds a Lifetime and ends it when it dies; anything that calls back
// into the owner keeps a LifeWatch and checks it first, so a call never reaches a dead object.

#include <memory>

namespace Engine {

class LifeWatch {
public:
    LifeWatch() = default;

    // A watch made without an owner never reports death: it guards nothing.
    bool IsAlive() const { return !flag_ || *flag_; }
    bool IsWatching() const { return flag_ != nullptr; }

private:
    friend class Lifetime;
    explicit LifeWatch(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<const bool> flag_;
};

class Lifetime {
public:
    Lifetime() : flag_(std::make_shared<bool>(true)) {}
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void End() { *flag_ = false; }
    bool IsAlive() const { return *flag_; }
    LifeWatch Watch() const { return LifeWatch(flag_); }

private:
    std::shared_ptr<bool> flag_;
};

}  // namespace Engine
