#pragma once
// One named, typed event parameter, as analytics SDKs take them: a number (whole or not), a text
// or a truth value. Each type is kept as given, so a record shows 3 and 3.0 apart.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Sdk {

struct Parameter {
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    Parameter(std::string name, bool value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, int value) : name(std::move(name)), value(std::int64_t{value}) {}
    Parameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, double value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    Parameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}

    bool operator==(const Parameter&) const = default;

    std::string name;
    Value value;
};

using Parameters = std::vector<Parameter>;

// {"name": value, ...} in the given order; a repeated name keeps each entry as a list of pairs
// would, so nothing the game sent is lost: [[name, value], ...] is used then.
nlohmann::ordered_json ToJson(const Parameters& parameters);
nlohmann::ordered_json ToJson(const Parameter::Value& value);

}  // namespace Sdk
