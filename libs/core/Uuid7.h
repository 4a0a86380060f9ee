#pragma once
// Time-ordered identifiers (UUID version 7) for statistics events and purchases: the seconds
// since 1970 as a 60-bit fixed-point number, a per-time sequence number and random bits.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace VardixGames::Core {

class Uuid7 {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // Nanoseconds since 1970 from the UTC clock, in steps of 100 ns.
    static std::int64_t TimeNs();

    // A new identifier for the given time (nanoseconds since 1970) or for now; an explicit 0
    // gives the nil identifier.
    static Bytes Guid(std::optional<std::int64_t> asOfNs = std::nullopt);
    static std::string String(std::optional<std::int64_t> asOfNs = std::nullopt);
    static std::string Id25(std::optional<std::int64_t> asOfNs = std::nullopt);
    // 25 base-35 digits; throws std::invalid_argument "Not v7 UUID" for any other version.
    static std::string Id25(const Bytes& guid);
    static std::string ToText(const Bytes& guid);

    static std::string CheckTimingPrecision();

    // Forgets both sequence trackers (tests).
    static void Reset();
};

}  // namespace VardixGames::Core
