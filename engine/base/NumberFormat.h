#pragma once
// Numbers and booleans to text exactly as the game's original runtime prints them: shortest
// round-trip floats ("1.15", "1E+15"), standard formats ("N0", "F2", "D3", "X") and custom
// patterns ("0", "00", "#,0", "0.##"), with a culture's group and decimal separators.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct NumberCulture {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    int groupSize = 3;

    static const NumberCulture& Invariant();
};

class NumberFormat {
public:
    static std::string ToText(std::int64_t value);
    static std::string ToText(std::uint64_t value);
    static std::string ToText(std::int32_t value) { return ToText(static_cast<std::int64_t>(value)); }
    static std::string ToText(double value);
    static std::string ToText(float value);
    static std::string ToText(bool value) { return value ? "True" : "False"; }

    // Applies a format string; an empty format is the plain text form. Midpoints of the
    // decimal digits shown round away from zero, as the runtime's formatter does.
    static std::string Format(std::int64_t value, std::string_view format,
                              const NumberCulture& culture = NumberCulture::Invariant());
    static std::string Format(std::uint64_t value, std::string_view format,
                              const NumberCulture& culture = NumberCulture::Invariant());
    static std::string Format(double value, std::string_view format,
                              const NumberCulture& culture = NumberCulture::Invariant());
    static std::string Format(float value, std::string_view format,
                              const NumberCulture& culture = NumberCulture::Invariant());
};

}  // namespace Engine
