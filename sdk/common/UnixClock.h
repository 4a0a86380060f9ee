#pragma once
// The engine clock's current time as the SDKs stamp their records: milliseconds since
// 1970-01-01 UTC.

#include <cstdint>

namespace Sdk {

class UnixClock {
public:
    static std::int64_t NowMilliseconds();
};

}  // namespace Sdk
