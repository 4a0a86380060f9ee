#include "libs/core/Singleton.h"

namespace Core {
namespace {

std::mutex& ResetsLock() {
    static std::mutex lock;
    return lock;
}

std::vector<Engine::Action>& Resets() {
    static std::vector<Engine::Action>& resets = *new std::vector<Engine::Action>;
    return resets;
}

}  // namespace

void Singletons::Register(const Engine::Action& reset) {
    std::lock_guard lock(ResetsLock());
    Resets().push_back(reset);
}

void Singletons::ResetAll() {
    std::vector<Engine::Action> resets;
    {
        std::lock_guard lock(ResetsLock());
        resets = Resets();
    }
    for (const Engine::Action& reset : resets)
        reset();
}

}  // namespace Core
