#pragma once
// Case mapping of single UTF-16 units, the same in every culture, as the word rules apply it:
// a unit whose mapping would leave the basic plane keeps its own form.

#include <string>
#include <string_view>

namespace Game {

class WordCase {
public:
    static char16_t Upper(char16_t unit);
    static char16_t Lower(char16_t unit);
    static std::u16string Upper(std::u16string_view text);
    static std::u16string Lower(std::u16string_view text);
};

}  // namespace Game
