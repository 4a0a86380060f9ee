#include "libs/core/Uuid7.h"

#include <chrono>
#include <cstddef>
#include <set>
#include <span>
#include <stdexcept>

#include "engine/app/Clock.h"
#include "engine/base/Format.h"
#include "engine/os/SecureRandom.h"
#include "libs/core/TimeExtensions.h"

namespace VardixGames::Core {
namespace {

struct Tracker {
    std::int64_t x = 0, y = 0, z = 0;
    std::int32_t seq = 0;
};

// One tracker for explicit times, one for the current time, so neither disturbs the other.
Tracker explicitTimes;
Tracker currentTime;

constexpr std::int64_t Q = 16'000'000'000;  // nanoseconds in 16 seconds
constexpr std::int32_t MaxSequence = 16383;

}  // namespace

std::int64_t Uuid7::TimeNs() {
    return (Engine::Clock::UtcNow().Ticks() - TimeExtensions::Epoch.Ticks()) * 100;
}

Uuid7::Bytes Uuid7::Guid(std::optional<std::int64_t> asOfNs) {
    Bytes bytes{};
    if (asOfNs && *asOfNs == 0)
        return bytes;
    const std::int64_t t = asOfNs ? *asOfNs : TimeNs();
    const std::int64_t x = t / Q, r1 = t % Q;
    const std::int64_t y = (r1 * 65536) / Q, r2 = (r1 * 65536) % Q;
    const std::int64_t z = (r2 * 4096) / Q;

    Tracker& tracker = asOfNs ? explicitTimes : currentTime;
    std::int32_t sequence = 0;
    if (x == tracker.x && y == tracker.y && z == tracker.z) {
        sequence = tracker.seq < MaxSequence ? tracker.seq + 1 : MaxSequence;
    } else {
        tracker.x = x;
        tracker.y = y;
        tracker.z = z;
    }
    tracker.seq = sequence;

    std::array<std::byte, 8> random{};
    Engine::SecureRandom::Fill(random);
    const auto x32 = static_cast<std::uint32_t>(x);
    const auto y16 = static_cast<std::uint16_t>(y);
    const auto version = static_cast<std::uint16_t>(0x7000 + z);
    bytes[0] = static_cast<std::uint8_t>(x32 >> 24);
    bytes[1] = static_cast<std::uint8_t>(x32 >> 16);
    bytes[2] = static_cast<std::uint8_t>(x32 >> 8);
    bytes[3] = static_cast<std::uint8_t>(x32);
    bytes[4] = static_cast<std::uint8_t>(y16 >> 8);
    bytes[5] = static_cast<std::uint8_t>(y16);
    bytes[6] = static_cast<std::uint8_t>(version >> 8);
    bytes[7] = static_cast<std::uint8_t>(version);
    for (int i = 0; i < 8; ++i)
        bytes[8 + i] = static_cast<std::uint8_t>(random[i]);
    bytes[8] = static_cast<std::uint8_t>(0x80 | (sequence >> 8));
    bytes[9] = static_cast<std::uint8_t>(sequence & 0xFF);
    return bytes;
}

std::string Uuid7::ToText(const Bytes& guid) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += hex[guid[i] >> 4];
        text += hex[guid[i] & 15];
    }
    return text;
}

std::string Uuid7::String(std::optional<std::int64_t> asOfNs) {
    return ToText(Guid(asOfNs));
}

std::string Uuid7::Id25(std::optional<std::int64_t> asOfNs) {
    return Id25(Guid(asOfNs));
}

std::string Uuid7::Id25(const Bytes& guid) {
    bool nil = true;
    for (std::uint8_t b : guid)
        nil = nil && b == 0;
    if (!nil && ((guid[6] >> 4) != 7 || (guid[8] & 0xC0) != 0x80))
        throw std::invalid_argument("Not v7 UUID");
    unsigned __int128 value = 0;
    for (std::uint8_t b : guid)
        value = (value << 8) | b;
    static constexpr char alphabet[] = "0123456789abcdefghijkmnopqrstuvwxyz";
    std::string digits(25, '0');
    for (int i = 24; i >= 0; --i) {
        digits[i] = alphabet[static_cast<int>(value % 35)];
        value /= 35;
    }
    return digits;
}

std::string Uuid7::CheckTimingPrecision() {
    using Steady = std::chrono::steady_clock;
    std::set<std::int64_t> distinct;
    int loops = 0;
    const auto start = Steady::now();
    auto elapsed = Steady::duration::zero();
    while (loops < 1000 && elapsed < std::chrono::milliseconds(500)) {
        distinct.insert(TimeNs());
        ++loops;
        elapsed = Steady::now() - start;
    }
    const double ms = std::chrono::duration<double, std::milli>(elapsed).count();
    const auto wholeMs = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    const int unique = static_cast<int>(distinct.size());
    if (unique == loops) {
        return Engine::Format("Precision is {0:0}ns with no repeats in {1:N0} loops taking {2}ms",
                              ms * 1e6 / loops, loops, wholeMs);
    }
    return Engine::Format(
        "Precision is {0:0}ns rather than {1:0}ns ({2:N0} unique timestamps from {3:N0} loops taking {4}ms)",
        ms * 1e6 / unique, ms * 1e6 / loops, unique, loops, wholeMs);
}

void Uuid7::Reset() {
    explicitTimes = {};
    currentTime = {};
}

}  // namespace VardixGames::Core
