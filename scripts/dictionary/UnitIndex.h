#pragma once
// Dense numbers for the UTF-16 units that occur in a word list, so that letter counts and letter
// positions fit small arrays whatever characters the list holds.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Game {

class UnitIndex {
public:
    static constexpr std::uint16_t None = 0xFFFF;

    std::uint16_t Find(char16_t unit) const { return numbers_.empty() ? None : numbers_[unit]; }
    // The unit's number, a new one when it has none yet.
    std::uint16_t Add(char16_t unit) {
        if (numbers_.empty()) {
            numbers_.assign(0x10000, None);
        }
        std::uint16_t& number = numbers_[unit];
        if (number == None) {
            number = static_cast<std::uint16_t>(size_++);
        }
        return number;
    }
    std::size_t Size() const { return size_; }

private:
    std::vector<std::uint16_t> numbers_;
    std::size_t size_ = 0;
};

}  // namespace Game
