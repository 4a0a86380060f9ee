#include "sdk/common/Parameter.h"

#include <set>

namespace Sdk {

nlohmann::ordered_json ToJson(const Parameter::Value& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

nlohmann::ordered_json ToJson(const Parameters& parameters) {
    std::set<std::string> names;
    for (const Parameter& p : parameters)
        names.insert(p.name);
    if (names.size() < parameters.size()) {
        nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
        for (const Parameter& p : parameters)
            pairs.push_back({p.name, ToJson(p.value)});
        return pairs;
    }
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const Parameter& p : parameters)
        object[p.name] = ToJson(p.value);
    return object;
}

}  // namespace Sdk
