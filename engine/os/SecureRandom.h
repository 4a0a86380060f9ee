#pragma once
// Unpredictable bytes from the kernel (getrandom), for identifiers and keys; never seeded.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

class SecureRandom {
public:
    static void Fill(std::span<std::byte> bytes);
    static std::uint64_t NextUInt64();
    // Lower-case hexadecimal text of that many random bytes.
    static std::string Hex(std::size_t byteCount);
};

}  // namespace Engine
