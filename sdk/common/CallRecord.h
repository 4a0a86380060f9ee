#pragma once
// One call the game made into a stand-in SDK: its name and its parameters, typed as the game
// passed them, in the order they were passed.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Sdk {

struct CallRecord {
    std::string name;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    std::int64_t frame = 0;  // the engine frame in which the call was made
};

}  // namespace Sdk
