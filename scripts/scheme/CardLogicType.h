#pragma once
// The kind of a card, worked out from its special-card code.

#include <cstdint>

namespace Scheme {

enum class CardLogicType : std::int32_t {
    Unknown = 0,
    Default = 1,
    Wild = 2,
    Lock = 3,
    Key = 4,
    Reuse = 5,
    Shuffler = 6,
    Multiplier = 7,
};

}  // namespace Scheme
