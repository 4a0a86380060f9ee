#pragma once
// The member tables of every shipped configuration file, keyed by resource path.

#include <string>
#include <vector>

#include "tests/assets/RecordSchema.h"

struct ConfigSchema {
    std::string resource;  // "Configs/profile"
    const RecordSchema* schema;
};

class ConfigSchemas {
public:
    // Every JSON file under Configs/ (the 26 keys, the A/B group files and the resource-only files).
    static const std::vector<ConfigSchema>& All();
};
