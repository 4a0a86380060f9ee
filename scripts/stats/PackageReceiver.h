#pragma once
// Writes one flat JSON object member by member: bools and ints bare, longs and floating-point
// numbers as strings, date-times as bare Unix milliseconds, strings as ASCII literals. Keys go
// in verbatim, so they must be plain names.

#include <string>
#include <string_view>

#include "scripts/stats/IStatReceiver.h"

namespace Game {

class PackageReceiver : public IStatReceiver {
public:
    PackageReceiver() { text_.reserve(100); }

    using IStatReceiver::Add;
    void Add(std::string_view name, bool value) override;
    void Add(std::string_view name, std::int32_t value) override;
    void Add(std::string_view name, std::int64_t value) override;
    void Add(std::string_view name, float value) override;
    void Add(std::string_view name, double value) override;
    void Add(std::string_view name, Engine::DateTime value) override;
    void Add(std::string_view name, std::string_view value) override;

    // One member whose value is already text: written as it is, or as a JSON string literal.
    void AddItem(std::string_view name, std::string_view value, bool asString);

    // The object so far, closed; "{}" when nothing was added.
    std::string GetString() const;

private:
    std::string text_;
};

}  // namespace Game
