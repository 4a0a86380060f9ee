#pragma once
// The debug text of a statistics-server event: its name, then "/name:value" per field in the
// event's order. The common fields that the scheme lists are left out unless
// VardixStats::addCommonFieldsToWarning is set.

#include <string>
#include <string_view>

#include "scripts/stats/IStatReceiver.h"

namespace Game {

class WarningReceiver : public IStatReceiver {
public:
    explicit WarningReceiver(std::string_view eventName) : text_(eventName) {}

    using IStatReceiver::Add;
    void Add(std::string_view name, bool value) override;
    void Add(std::string_view name, std::int32_t value) override;
    void Add(std::string_view name, std::int64_t value) override;
    void Add(std::string_view name, float value) override;
    void Add(std::string_view name, double value) override;
    void Add(std::string_view name, Engine::DateTime value) override;
    void Add(std::string_view name, std::string_view value) override;

    // Writes the text to the log as a warning and pops it up on screen.
    void Log() const;

private:
    void AddToWarn(std::string_view name, std::string_view value);

    std::string text_;
};

}  // namespace Game
