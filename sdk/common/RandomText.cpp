#include "sdk/common/RandomText.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Sdk {

namespace {

std::vector<unsigned char> Bytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("The random generator failed");
    return bytes;
}

}  // namespace

std::string RandomText::Hex(std::size_t byteCount) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(byteCount * 2);
    for (unsigned char byte : Bytes(byteCount)) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string RandomText::Digits(std::size_t count) {
    std::string text;
    text.reserve(count);
    while (text.size() < count) {
        for (unsigned char byte : Bytes(count)) {
            if (byte < 250 && text.size() < count)  // 250 = 25 * 10 keeps the digits uniform
                text += static_cast<char>('0' + byte % 10);
        }
    }
    return text;
}

}  // namespace Sdk
