#include "libs/core/MurmurHash2.h"

namespace VardixGames::Core {

std::uint32_t MurmurHash2::GetUint(std::span<const std::uint8_t> data, std::uint32_t seed) {
    const std::size_t length = data.size();
    if (length == 0)
        return 0;
    std::uint32_t h = seed ^ static_cast<std::uint32_t>(length);
    std::size_t i = 0;
    for (; i + 4 <= length; i += 4) {
        std::uint32_t k =
            static_cast<std::uint32_t>(data[i]) | (static_cast<std::uint32_t>(data[i + 1]) << 8) |
            (static_cast<std::uint32_t>(data[i + 2]) << 16) | (static_cast<std::uint32_t>(data[i + 3]) << 24);
        k *= m;
        k ^= k >> r;
        k *= m;
        h *= m;
        h ^= k;
    }
    switch (length - i) {
        case 3:
            h ^= static_cast<std::uint32_t>(data[i + 2]) << 16;
            [[fallthrough]];
        case 2:
            h ^= static_cast<std::uint32_t>(data[i + 1]) << 8;
            [[fallthrough]];
        case 1:
            h ^= data[i];
            h *= m;
            break;
        default:
            break;
    }
    h ^= h >> 13;
    h *= m;
    h ^= h >> 15;
    return h;
}

}  // namespace VardixGames::Core
