#pragma once
// Conversions between CamelCase names and the snake_case of configuration keys and events.

#include <string>
#include <string_view>

namespace VardixGames::Core {

class StringExtensions {
public:
    static std::string ToSnakeCase(std::string_view text);
    static std::string FromSnakeToCamel(std::string_view text);
    static std::string FromSnakeToTitle(std::string_view text);
};

}  // namespace VardixGames::Core
