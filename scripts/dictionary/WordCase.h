#pragma once
// Case mapping of single UTF-16 units, the same in every culture, as the word rules apply it:
// a unit whose mapping would leave the basic plane keeps its own form.

#include <string>
#include <string_view>

namespace Game {

class WordCase {
public:
    static char16_t Upper(char16_t unit) {
        if (unit < 0x80) {
            return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 32) : unit;
        }
        return MapUpper(unit);
    }
    static char16_t Lower(char16_t unit) {
        if (unit < 0x80) {
            return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit;
        }
        return MapLower(unit);
    }
    static std::u16string Upper(std::u16string_view text);
    static std::u16string Lower(std::u16string_view text);

private:
    static char16_t MapUpper(char16_t unit);
    static char16_t MapLower(char16_t unit);
};

}  // namespace Game
