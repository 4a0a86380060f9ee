#pragma once
// Where a statistics-server event writes its fields, one typed call per field in the event's
// order: the JSON package that is posted, or the text of a debug warning.

#include <cstdint>
#include <string_view>

#include "engine/base/DateTime.h"

namespace Game {

class IStatReceiver {
public:
    virtual ~IStatReceiver() = default;

    virtual void Add(std::string_view name, bool value) = 0;
    virtual void Add(std::string_view name, std::int32_t value) = 0;
    virtual void Add(std::string_view name, std::int64_t value) = 0;
    virtual void Add(std::string_view name, float value) = 0;
    virtual void Add(std::string_view name, double value) = 0;
    virtual void Add(std::string_view name, Engine::DateTime value) = 0;
    virtual void Add(std::string_view name, std::string_view value) = 0;

    // A string literal would otherwise convert to bool before it converts to a string view.
    void Add(std::string_view name, const char* value) { Add(name, std::string_view(value ? value : "")); }
};

}  // namespace Game
