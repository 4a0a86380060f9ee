#pragma once
// Masks personal and payment data in JSON text before it reaches a log line: e-mail addresses,
// device and advertising ids, store receipts. A text that is not JSON is never shown at all.

#include <set>
#include <string>
#include <string_view>

namespace VardixGames::Json {

class JsonRedaction {
public:
    // The member names whose string values are masked, at any depth (request bodies, answers).
    static const std::set<std::string, std::less<>>& SensitiveKeys();
    // Members whose string values are hidden entirely: texts that pack several personal ids.
    static const std::set<std::string, std::less<>>& WholeKeys();

    // The compact text with every sensitive string masked and every whole key's string hidden; "<N bytes, not
    // JSON>" for other text.
    static std::string Mask(std::string_view json);
    static std::string Mask(std::string_view json, const std::set<std::string, std::less<>>& keys);
    // One value: its first and last two characters around "***" when it is long enough to keep
    // them without giving it away, else "***".
    static std::string MaskValue(std::string_view value);
};

}  // namespace VardixGames::Json
