#pragma once
// Unpredictable identifiers for the stand-ins' tokens and order ids, from the engine's secure
// random source.

#include <cstddef>
#include <string>

namespace Sdk {

class RandomText {
public:
    // Lower-case hexadecimal text of that many random bytes.
    static std::string Hex(std::size_t byteCount);
    // That many random decimal digits, each equally likely.
    static std::string Digits(std::size_t count);
};

}  // namespace Sdk
