#pragma once
// The base of every configuration record: its version decides between the shipped copy and the
// remote one. It is written last in every configuration record's member table.

#include <cstdint>

namespace Scheme {

struct VersionedConfig {
    std::int32_t version = 0;

    bool operator==(const VersionedConfig&) const = default;
};

}  // namespace Scheme
