/*
 * Folds every field of a key into one hash, so equal keys hash alike, and hands out unique ids
 * from a process-wide atomic counter.
 */
#include "engine/base/Delegate.h"

namespace Engine {

std::size_t DelegateKey::Hash() const {
    std::size_t h = static_cast<std::size_t>(kind);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(target);
    mix(type);
    for (unsigned char byte : member)
        mix(byte);
    return h;
}

std::uintptr_t DelegateKey::NextUniqueId() {
    static std::atomic<std::uintptr_t> next{1};
    // Relaxed order is enough, since only the number itself must be distinct.
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine
