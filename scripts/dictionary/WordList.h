#pragma once
// One word list in file order, with the indexes that make the word searches fast while keeping
// their exact answers: a hash from word to place and the places of the words of each length in
// order, made as the list is read; the letters of every word, made on the first rack or pattern;
// with, per length, the words' letter sets and their places by first unit; and, per length, one
// bit set per position and letter, made on the first pattern of that length.

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/dictionary/UnitIndex.h"

namespace Game {

class WordList {
    struct Letters;

public:
    // The letters a search builds from, counted once for many words of this list.
    class Rack {
    public:
        std::int64_t Length() const { return length_; }
        std::int64_t Stars() const { return stars_; }
        // False when a word with the letters `wordMask` (see MasksOfLength) lacks more distinct
        // letters than the allowance covers: CanMake is then false as well.
        bool MayHold(std::uint64_t wordMask, std::int32_t remainderLimit) const {
            const std::int64_t allowance = remainderLimit + stars_;
            const std::uint64_t missing = wordMask & ~mask_;
            if (length_ == 0 || allowance < 0)
                return false;
            // Without an allowance, or with one, the bit count (a library call on plain x86-64)
            // is not needed.
            if (missing == 0)
                return true;
            if (allowance <= 1)
                return allowance == 1 && (missing & (missing - 1)) == 0;
            return std::popcount(missing) <= allowance;
        }
        // The place of the first letter set in `masks` that MayHold passes, masks.size() when none
        // does: the scan a search spends most of its time in, kept tight.
        std::size_t FirstMayHold(std::span<const std::uint64_t> masks, std::int32_t remainderLimit) const {
            const std::int64_t allowance = remainderLimit + stars_;
            if (length_ == 0 || allowance < 0)
                return masks.size();
            std::size_t place = 0;
            if (allowance == 0) {
                const std::uint64_t absent = ~mask_;
                while (place < masks.size() && (masks[place] & absent) != 0)
                    ++place;
                return place;
            }
            while (place < masks.size() && !MayHold(masks[place], remainderLimit))
                ++place;
            return place;
        }

    private:
        friend class WordList;
        // The list's letters, so that testing many words does not ask for them again.
        const Letters* letters_ = nullptr;
        std::vector<std::uint32_t> counts_;
        std::uint64_t mask_ = 0;
        std::int64_t length_ = 0;
        std::int64_t stars_ = 0;
    };

    WordList() = default;
    // The words as given; a word given twice is kept at its first place.
    explicit WordList(const std::vector<std::string>& words);
    // A word file: lines end with "\r\n" or "\n", empty lines are skipped, every other line is
    // upper-cased and kept as it is otherwise; a repeated word is kept at its first place.
    static WordList FromText(std::string_view text);

    std::size_t Size() const { return textStart_.size() - 1; }
    bool Empty() const { return Size() == 0; }
    // A copy of the words, in order.
    std::vector<std::string> Words() const;
    std::string_view At(std::size_t index) const {
        return std::string_view(text_).substr(textStart_[index], textStart_[index + 1] - textStart_[index]);
    }
    // The word in UTF-16 units, the unit in which the word rules count lengths and positions.
    std::u16string_view Units(std::size_t index) const {
        return std::u16string_view(units_).substr(unitStart_[index],
                                                  unitStart_[index + 1] - unitStart_[index]);
    }

    std::optional<std::size_t> IndexOf(std::string_view word) const;
    bool Contains(std::string_view word) const { return IndexOf(word).has_value(); }
    // The places of the words `length` units long, in list order.
    const std::vector<std::uint32_t>& OfLength(std::size_t length) const;
    std::size_t MaxLength() const { return byLength_.empty() ? 0 : byLength_.size() - 1; }
    // The case-folded letter sets of the words of one length, in the order of OfLength, side by
    // side so that a scan passes over most words without reading them.
    std::span<const std::uint64_t> MasksOfLength(std::size_t length) const;
    // The words `length` units long whose first unit is `first`: their places in OfLength(length),
    // in order, with their letter sets alongside, so that a scan reads the sets one after another.
    struct Run {
        std::span<const std::uint32_t> places;
        std::span<const std::uint64_t> masks;

        bool Empty() const { return places.empty(); }
        void Skip(std::size_t count) {
            places = places.subspan(count);
            masks = masks.subspan(count);
        }
    };
    Run RunStartingWith(std::size_t length, char16_t first) const;

    // The first word, in list order, of the pattern's length whose every unit equals the
    // pattern's unit at that position, "*" in the pattern matching any unit (case-sensitive).
    std::optional<std::size_t> FindPattern(std::u16string_view pattern) const;

    Rack MakeRack(std::u16string_view letters) const;
    // The same into a rack kept between searches, reusing its storage.
    void MakeRack(std::u16string_view letters, Rack& rack) const;
    // Whether the word at `index` can be built from the rack's letters in any order, with up to
    // `remainderLimit` letters missing and each "*" standing for one missing letter (case ignored).
    bool CanMake(const Rack& rack, std::size_t index, std::int32_t remainderLimit) const;

private:
    // For the words of one length: bits[offsets[position * letters + letter] + chunk], a word's
    // bit at its place among the words of that length; offsets of absent pairs are NoBits.
    struct PositionBits {
        static constexpr std::uint32_t NoBits = 0xFFFFFFFF;
        std::size_t chunks = 0;
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint64_t> bits;
    };
    struct Letters {
        UnitIndex exactUnits;
        UnitIndex foldedUnits;
        // Per word, at the places of its units: its folded letters, repeats of a letter side by side.
        std::vector<std::uint16_t> folded;
        std::vector<std::uint64_t> masks;
        // The folded number of each exact unit's lower case.
        std::vector<std::uint16_t> foldedOfExact;
        // Per length, in the order of byLength_.
        std::vector<std::vector<std::uint64_t>> masksOfLength;
        // Per length, the places ordered by first unit, the places of one unit in order, and
        // their masks in that order.
        std::vector<std::vector<std::uint32_t>> placesByFirst;
        std::vector<std::vector<std::uint64_t>> masksByFirst;
        // Per length, where each first unit's places lie in placesByFirst, by unit.
        struct FirstUnitRun {
            char16_t unit = 0;
            std::uint32_t begin = 0;
            std::uint32_t end = 0;
        };
        std::vector<std::vector<FirstUnitRun>> runsByFirst;
    };
    // Runs a build once, even when several threads search at the same time; after that, asking
    // costs one atomic load.
    struct Once {
        template <typename Build>
        void Run(const Build& build) {
            if (done.load(std::memory_order_acquire)) {
                return;
            }
            std::call_once(flag, [&] {
                build();
                done.store(true, std::memory_order_release);
            });
        }
        std::atomic<bool> done{false};
        std::once_flag flag;
    };
    struct LazyIndexes {
        explicit LazyIndexes(std::size_t lengths) : bitsBuilt(new Once[lengths]), bits(lengths) {}
        Once lettersBuilt;
        Letters letters;
        std::unique_ptr<Once[]> bitsBuilt;
        std::vector<PositionBits> bits;
    };

    void Append(std::string_view word, std::u16string_view units);
    // The line upper-cased, when it is all ASCII; false (and nothing appended) otherwise.
    bool AppendAscii(std::string_view line);
    // Fills the hash table; false when some word repeats an earlier one.
    bool FillSlots();
    void RemoveRepeats();
    void IndexLengths();
    std::size_t FindSlot(std::string_view word, std::size_t hash) const;
    const Letters& LetterIndex() const;
    const PositionBits& BitsOfLength(std::size_t length) const;
    void BuildLetters(Letters& letters) const;
    void BuildPositionBits(std::size_t length, const Letters& letters, PositionBits& table) const;

    std::string text_;
    std::vector<std::uint32_t> textStart_{0};
    std::u16string units_;
    std::vector<std::uint32_t> unitStart_{0};
    struct Slot {
        std::uint32_t entry = 0;  // index + 1, 0 when free
        std::uint32_t hash = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::vector<std::uint32_t>> byLength_;
    std::unique_ptr<LazyIndexes> lazy_;
};

}  // namespace Game
