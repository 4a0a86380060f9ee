#pragma once
// The 26 configuration keys in the order the configuration loads them, for every test that walks
// them (the shipped files and the loader alike).

#include <string>
#include <vector>

namespace TestSupport {

class ConfigKeys {
public:
    ConfigKeys() = delete;

    static const std::vector<std::string>& All();
};

}  // namespace TestSupport
