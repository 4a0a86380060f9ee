#pragma once
// The 32-bit MurmurHash2 that seeds reproducible generators from strings: equal strings give
// equal hashes on every device.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace VardixGames::Core {

class MurmurHash2 {
public:
    static constexpr std::uint32_t m = 0x5BD1E995u;
    static constexpr int r = 24;
    static constexpr std::uint32_t DefaultSeed = 0xC58F1A7Au;

    static std::uint32_t GetUint(std::string_view text) { return GetUint(Bytes(text), DefaultSeed); }
    static std::uint32_t GetUint(std::span<const std::uint8_t> data, std::uint32_t seed = DefaultSeed);
    static std::int32_t GetInt(std::string_view text) { return static_cast<std::int32_t>(GetUint(text)); }

private:
    static std::span<const std::uint8_t> Bytes(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace VardixGames::Core
