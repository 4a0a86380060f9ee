#include "sdk/common/RandomText.h"

#include <vector>

#include "engine/os/SecureRandom.h"

namespace Sdk {

std::string RandomText::Hex(std::size_t byteCount) {
    return Engine::SecureRandom::Hex(byteCount);
}

std::string RandomText::Digits(std::size_t count) {
    std::string text;
    text.reserve(count);
    std::vector<std::byte> bytes(count);
    while (text.size() < count) {
        Engine::SecureRandom::Fill(bytes);
        for (std::byte byte : bytes) {
            const auto value = static_cast<unsigned>(byte);
            if (value < 250 && text.size() < count)  // 250 = 25 * 10 keeps the digits uniform
                text += static_cast<char>('0' + value % 10);
        }
    }
    return text;
}

}  // namespace Sdk
