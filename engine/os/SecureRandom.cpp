#include "engine/os/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace Engine {

void SecureRandom::Fill(std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        ssize_t got = getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Without the kernel's generator there is no safe fallback.
            Log::Exception(std::string("[SecureRandom] getrandom failed: ") + std::strerror(errno));
            std::abort();
        }
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
}

std::uint64_t SecureRandom::NextUInt64() {
    std::uint64_t value = 0;
    Fill(std::as_writable_bytes(std::span(&value, 1)));
    return value;
}

std::string SecureRandom::Hex(std::size_t byteCount) {
    std::vector<std::byte> bytes(byteCount);
    Fill(bytes);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(byteCount * 2);
    for (std::byte b : bytes) {
        text += kDigits[std::to_integer<unsigned>(b) >> 4];
        text += kDigits[std::to_integer<unsigned>(b) & 0x0f];
    }
    return text;
}

}  // namespace Engine
