/*
 * Packs words into one UTF-8 and one UTF-16 buffer with shared numbering, then answers exact,
 * pattern and rack searches over them. Loading appends the words, removes repeats and only then
 * groups places by length, because removal shifts the places. Exact lookups probe a hash table,
 * patterns intersect bit rows, and rack tests compare letter counts after a quick mask check. The
 * letter and bit tables are built on first use behind Once, so const searches may share them
 * between threads.
 */
#include "scripts/dictionary/WordList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numeric>

#include "engine/base/Utf8.h"
#include "scripts/dictionary/WordCase.h"

namespace Game {

namespace {

// Longer words (none in a playable list) are matched by walking their length's words.
constexpr std::size_t MaxIndexedLength = 32;

// Letters numbered 63 and up share the top bit. A mask can therefore hide a missing letter but not
// invent one: if the rack holds letter 70 and the word needs 63, the mask test passes and the
// counts in CanMake decide.
std::uint64_t LetterBit(std::uint16_t letter) {
    return std::uint64_t{1} << std::min<std::uint16_t>(letter, 63);
}

// The word must be at least as long as the pattern, since word[i] is read unchecked; FindPattern
// passes words of exactly the pattern's length.
bool MatchesPattern(std::u16string_view pattern, std::u16string_view word) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'*' && pattern[i] != word[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

WordList::WordList(const std::vector<std::string>& words) {
    textStart_.reserve(words.size() + 1);
    for (const std::string& word : words) {
        Append(word, Engine::Utf8::ToUtf16(word));
    }
    RemoveRepeats();
    IndexLengths();
}

WordList WordList::FromText(std::string_view text) {
    WordList list;
    // One more than the newlines, for a last line without one; the reserves add another for the
    // leading 0 in the start arrays. Empty lines and repeats only make this an overestimate.
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    list.textStart_.reserve(lines + 1);
    list.unitStart_.reserve(lines + 1);
    list.text_.reserve(text.size());
    list.units_.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        // A '\r' belongs to the line end only when '\n' follows it; on a last line without '\n' it
        // stays in the word.
        if (end != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Moved on before the empty-line check, so that `continue` cannot loop on the same line.
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (line.empty()) {
            continue;
        }
        // Lines with other than ASCII bytes are upper-cased as UTF-16 and converted back, so that
        // both buffers hold the same upper-cased word.
        if (!list.AppendAscii(line)) {
            std::u16string units = WordCase::Upper(Engine::Utf8::ToUtf16(line));
            list.Append(Engine::Utf8::FromUtf16(units), units);
        }
    }
    list.RemoveRepeats();
    list.IndexLengths();
    return list;
}

std::vector<std::string> WordList::Words() const {
    std::vector<std::string> words;
    words.reserve(Size());
    for (std::size_t i = 0; i < Size(); ++i) {
        words.emplace_back(At(i));
    }
    return words;
}

// The end of one word is the start of the next, so word i lies between starts i and i + 1. Both
// start arrays must grow together, and their 32-bit offsets limit the size of each buffer.
void WordList::Append(std::string_view word, std::u16string_view units) {
    text_.append(word);
    textStart_.push_back(static_cast<std::uint32_t>(text_.size()));
    units_.append(units);
    unitStart_.push_back(static_cast<std::uint32_t>(units_.size()));
}

// Writes the line while checking it, to pass over the bytes once. The start offsets are pushed
// only on success, so a failure is undone by cutting both buffers back to their old sizes.
bool WordList::AppendAscii(std::string_view line) {
    const std::size_t textAt = text_.size();
    const std::size_t unitAt = units_.size();
    text_.resize(textAt + line.size());
    units_.resize(unitAt + line.size());
    unsigned char bytes = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        auto byte = static_cast<unsigned char>(line[i]);
        // The high bit survives the OR if any byte has it: 0x61 | 0xC3 is 0xE3, which marks the
        // line as not ASCII.
        bytes |= byte;
        char16_t upper = byte < 0x80 ? WordCase::Upper(byte) : byte;
        units_[unitAt + i] = upper;
        text_[textAt + i] = static_cast<char>(upper);
    }
    if (bytes >= 0x80) {
        text_.resize(textAt);
        units_.resize(unitAt);
        return false;
    }
    textStart_.push_back(static_cast<std::uint32_t>(text_.size()));
    unitStart_.push_back(static_cast<std::uint32_t>(units_.size()));
    return true;
}

// Linear probing: returns the slot holding the word, or the free slot where it would go. The table
// must not be empty, its size must be a power of two for the mask, and a free slot must exist to
// end the loop. The stored low hash bits spare most string comparisons.
std::size_t WordList::FindSlot(std::string_view word, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = static_cast<std::uint32_t>(hash);
    // The shift binds tighter than the xor, so the upper hash bits are mixed into the low ones
    // that the mask keeps. FillSlots prefetches by the same formula; change both together.
    std::size_t slot = (hash >> 32 ^ hash) & mask;
    while (slots_[slot].entry != 0 && (slots_[slot].hash != tag || At(slots_[slot].entry - 1) != word)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool WordList::FillSlots() {
    const std::size_t size = Size();
    // At least two slots per word, rounded up to a power of two: 5 words get 16 slots, 20 words
    // get 64. This keeps the table at most half full, so probing ends.
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, size * 2)), Slot{});
    const std::size_t mask = slots_.size() - 1;
    // The table is larger than the caches: the slot of a word a few places ahead is fetched
    // while this one is placed. `ahead` holds the hashes of the next words, by place modulo its size.
    constexpr std::size_t Ahead = 8;
    std::array<std::size_t, Ahead> ahead;
    for (std::size_t i = 0; i < Ahead && i < size; ++i) {
        ahead[i] = std::hash<std::string_view>{}(At(i));
    }
    bool repeats = false;
    for (std::size_t i = 0; i < size; ++i) {
        // Read before the cell is reused: word 3 takes its hash from ahead[3], which then receives
        // the hash of word 11.
        const std::size_t hash = ahead[i % Ahead];
        if (i + Ahead < size) {
            const std::size_t next = std::hash<std::string_view>{}(At(i + Ahead));
            ahead[i % Ahead] = next;
            __builtin_prefetch(&slots_[(next >> 32 ^ next) & mask]);
        }
        Slot& slot = slots_[FindSlot(At(i), hash)];
        // FindSlot stops at a used slot only when it holds the same word, so this is a repeat and
        // the earlier place stays.
        if (slot.entry != 0) {
            repeats = true;
            continue;
        }
        slot = {static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(hash)};
    }
    return !repeats;
}

void WordList::RemoveRepeats() {
    if (FillSlots()) {
        return;
    }
    // Keep the words the table holds, which are the first of each repeat, then index again.
    WordList all = std::move(*this);
    *this = WordList();
    // The slots lie in hash order, so the survivors are marked first and then copied in list
    // order. Copying from `all` also means that Append does not read from the buffers it is
    // growing.
    std::vector<bool> kept(all.Size(), false);
    for (const Slot& slot : all.slots_) {
        if (slot.entry != 0) {
            kept[slot.entry - 1] = true;
        }
    }
    for (std::size_t i = 0; i < all.Size(); ++i) {
        if (kept[i]) {
            Append(all.At(i), all.Units(i));
        }
    }
    // Places after a removed word have moved down: in A, B, A, C the word C goes from place 3 to
    // 2. The table is filled anew for that reason, and its result can be ignored because no
    // repeats remain.
    FillSlots();
}

void WordList::IndexLengths() {
    for (std::size_t i = 0; i < Size(); ++i) {
        // Length in UTF-16 units, not in bytes of the UTF-8 text.
        std::size_t length = unitStart_[i + 1] - unitStart_[i];
        if (byLength_.size() <= length) {
            byLength_.resize(length + 1);
        }
        byLength_[length].push_back(static_cast<std::uint32_t>(i));
    }
    // Made after the loop because it needs the final number of lengths: one Once and one bit table
    // for each length from 0 to the longest.
    lazy_ = std::make_unique<LazyIndexes>(byLength_.size());
}

const WordList::Letters& WordList::LetterIndex() const {
    static const Letters none;
    // A default-constructed list has no lazy indexes and shares one empty set of letters.
    // Otherwise the letters live behind `lazy_`, which is what lets a Rack keep a pointer to them
    // while the list's indexes live.
    if (!lazy_) {
        return none;
    }
    lazy_->lettersBuilt.Run([this] { BuildLetters(lazy_->letters); });
    return lazy_->letters;
}

std::span<const std::uint64_t> WordList::MasksOfLength(std::size_t length) const {
    const Letters& letters = LetterIndex();
    if (length >= letters.masksOfLength.size()) {
        return {};
    }
    return letters.masksOfLength[length];
}

WordList::Run WordList::RunStartingWith(std::size_t length, char16_t first) const {
    const Letters& letters = LetterIndex();
    if (length >= letters.runsByFirst.size()) {
        return {};
    }
    const std::vector<Letters::FirstUnitRun>& runs = letters.runsByFirst[length];
    // The runs are sorted by unit, because BuildLetters cuts them from places sorted by first
    // unit; the binary search depends on it.
    auto found = std::ranges::lower_bound(runs, first, {}, &Letters::FirstUnitRun::unit);
    if (found == runs.end() || found->unit != first) {
        return {};
    }
    const std::size_t count = found->end - found->begin;
    return {std::span(letters.placesByFirst[length]).subspan(found->begin, count),
            std::span(letters.masksByFirst[length]).subspan(found->begin, count)};
}

// The length must be below byLength_.size() and the list must have its lazy indexes; neither is
// checked here. FindPattern makes sure of both by first finding a word of that length.
const WordList::PositionBits& WordList::BitsOfLength(std::size_t length) const {
    const Letters& letters = LetterIndex();
    lazy_->bitsBuilt[length].Run([&] { BuildPositionBits(length, letters, lazy_->bits[length]); });
    return lazy_->bits[length];
}

// Numbers the units and stores each word's folded letters grouped. If A is 0 and B is 1, the word
// ABA gives counts 2 and 1, the folded run 0, 0, 1 and a mask with bits 0 and 1 set.
void WordList::BuildLetters(Letters& letters) const {
    const std::size_t size = Size();
    letters.folded.resize(units_.size());
    letters.masks.reserve(size);
    // Per word, the count of each folded letter, gathered in `seen` and cleared after the word.
    std::vector<std::uint32_t> seen;
    std::vector<std::uint16_t> order;
    std::vector<std::uint16_t>& foldedOfExact = letters.foldedOfExact;
    for (std::size_t i = 0; i < size; ++i) {
        order.clear();
        for (char16_t unit : Units(i)) {
            std::uint16_t exact = letters.exactUnits.Add(unit);
            // Relies on new units being numbered 0, 1, 2 and so on: a number equal to the table's
            // size is a new unit, so the lower-case mapping runs once per distinct unit.
            if (exact == foldedOfExact.size()) {
                foldedOfExact.push_back(letters.foldedUnits.Add(WordCase::Lower(unit)));
                seen.resize(letters.foldedUnits.Size(), 0);
            }
            std::uint16_t letter = foldedOfExact[exact];
            if (seen[letter]++ == 0) {
                order.push_back(letter);
            }
        }
        std::uint64_t mask = 0;
        // A word has as many folded letters as units, so unitStart_ serves for both arrays.
        std::uint16_t* out = letters.folded.data() + unitStart_[i];
        for (std::uint16_t letter : order) {
            out = std::fill_n(out, seen[letter], letter);
            mask |= LetterBit(letter);
            seen[letter] = 0;
        }
        letters.masks.push_back(mask);
    }
    letters.masksOfLength.resize(byLength_.size());
    std::vector<char16_t> firstUnits;
    for (std::size_t length = 0; length < byLength_.size(); ++length) {
        firstUnits.clear();
        for (std::uint32_t index : byLength_[length]) {
            firstUnits.push_back(units_[unitStart_[index]]);
            letters.masksOfLength[length].push_back(letters.masks[index]);
        }
        std::vector<std::uint32_t>& places = letters.placesByFirst.emplace_back(firstUnits.size());
        std::iota(places.begin(), places.end(), 0u);
        // The sort must be stable to keep list order within one first unit. First units C, A, C
        // give places 1, 0, 2, with A's run at [0, 1) and C's at [1, 3).
        std::ranges::stable_sort(places, {}, [&](std::uint32_t place) { return firstUnits[place]; });
        std::vector<std::uint64_t>& masks = letters.masksByFirst.emplace_back();
        std::vector<Letters::FirstUnitRun>& runs = letters.runsByFirst.emplace_back();
        for (std::uint32_t at = 0; at < places.size(); ++at) {
            masks.push_back(letters.masksOfLength[length][places[at]]);
            const char16_t unit = firstUnits[places[at]];
            if (runs.empty() || runs.back().unit != unit) {
                runs.push_back({unit, at, at});
            }
            runs.back().end = at + 1;
        }
    }
}

// Two passes over the words: the first gives a row of bits to each position and letter pair that
// occurs, the second sets the bits once the total size is known.
void WordList::BuildPositionBits(std::size_t length, const Letters& letters, PositionBits& table) const {
    const std::vector<std::uint32_t>& bucket = byLength_[length];
    const std::size_t letterCount = letters.exactUnits.Size();
    // Rounded up to whole 64-bit chunks: 130 words need 3.
    table.chunks = (bucket.size() + 63) / 64;
    table.offsets.assign(length * letterCount, PositionBits::NoBits);
    std::uint32_t used = 0;
    for (std::uint32_t index : bucket) {
        std::u16string_view word = Units(index);
        for (std::size_t position = 0; position < length; ++position) {
            std::uint32_t& offset =
                table.offsets[position * letterCount + letters.exactUnits.Find(word[position])];
            if (offset == PositionBits::NoBits) {
                offset = used;
                used += static_cast<std::uint32_t>(table.chunks);
            }
        }
    }
    table.bits.assign(used, 0);
    for (std::size_t place = 0; place < bucket.size(); ++place) {
        std::u16string_view word = Units(bucket[place]);
        for (std::size_t position = 0; position < length; ++position) {
            std::uint32_t offset =
                table.offsets[position * letterCount + letters.exactUnits.Find(word[position])];
            // Place 70 sets bit 6 of chunk 1.
            table.bits[offset + place / 64] |= std::uint64_t{1} << (place % 64);
        }
    }
}

std::optional<std::size_t> WordList::IndexOf(std::string_view word) const {
    // A default-constructed list has no slots, and FindSlot cannot probe an empty table.
    if (slots_.empty()) {
        return std::nullopt;
    }
    std::uint32_t entry = slots_[FindSlot(word, std::hash<std::string_view>{}(word))].entry;
    if (entry == 0) {
        return std::nullopt;
    }
    return entry - 1;
}

const std::vector<std::uint32_t>& WordList::OfLength(std::size_t length) const {
    static const std::vector<std::uint32_t> none;
    return length < byLength_.size() ? byLength_[length] : none;
}

// Intersects one bit row per fixed position of the pattern; a bit left in all of them is the place
// of a matching word.
std::optional<std::size_t> WordList::FindPattern(std::u16string_view pattern) const {
    const std::size_t length = pattern.size();
    const std::vector<std::uint32_t>& bucket = OfLength(length);
    if (bucket.empty()) {
        return std::nullopt;
    }
    // Also keeps the row count within the fixed array below.
    if (length > MaxIndexedLength) {
        for (std::uint32_t index : bucket) {
            if (MatchesPattern(pattern, Units(index))) {
                return index;
            }
        }
        return std::nullopt;
    }
    const UnitIndex& exactUnits = LetterIndex().exactUnits;
    const PositionBits& table = BitsOfLength(length);
    const std::size_t letters = exactUnits.Size();
    std::array<const std::uint64_t*, MaxIndexedLength> rows;
    std::size_t rowCount = 0;
    for (std::size_t position = 0; position < length; ++position) {
        if (pattern[position] == u'*') {
            continue;
        }
        std::uint16_t letter = exactUnits.Find(pattern[position]);
        // No word holds this unit anywhere, so no word can match; a missing offset below means the
        // same for this one position.
        if (letter == UnitIndex::None) {
            return std::nullopt;
        }
        std::uint32_t offset = table.offsets[position * letters + letter];
        if (offset == PositionBits::NoBits) {
            return std::nullopt;
        }
        rows[rowCount++] = table.bits.data() + offset;
    }
    // With nothing but stars, the first word of the length matches.
    if (rowCount == 0) {
        return bucket.front();
    }
    for (std::size_t chunk = 0; chunk < table.chunks; ++chunk) {
        std::uint64_t match = rows[0][chunk];
        for (std::size_t row = 1; row < rowCount && match != 0; ++row) {
            match &= rows[row][chunk];
        }
        if (match != 0) {
            // Chunks go up and the lowest set bit is taken, so the earliest word wins: lowest bit
            // 6 in chunk 1 is place 70.
            return bucket[chunk * 64 + static_cast<std::size_t>(std::countr_zero(match))];
        }
    }
    return std::nullopt;
}

WordList::Rack WordList::MakeRack(std::u16string_view letters) const {
    Rack rack;
    MakeRack(letters, rack);
    return rack;
}

// The counts follow this list's own letter numbers, so the rack fits only words of this list. All
// fields are reset because the rack may hold an earlier search.
void WordList::MakeRack(std::u16string_view letters, Rack& rack) const {
    const Letters& index = LetterIndex();
    rack.letters_ = &index;
    rack.counts_.assign(index.foldedUnits.Size(), 0);
    rack.mask_ = 0;
    rack.stars_ = 0;
    // Counts stars and letters that no word holds too; CanMake compares this full length with the
    // word's.
    rack.length_ = static_cast<std::int64_t>(letters.size());
    for (char16_t unit : letters) {
        if (unit == u'*') {
            ++rack.stars_;
            continue;
        }
        // A unit some word holds was folded when the list's letters were made.
        const std::uint16_t exact = index.exactUnits.Find(unit);
        const std::uint16_t letter = exact != UnitIndex::None ? index.foldedOfExact[exact]
                                                              : index.foldedUnits.Find(WordCase::Lower(unit));
        if (letter != UnitIndex::None) {
            ++rack.counts_[letter];
            rack.mask_ |= LetterBit(letter);
        }
    }
}

bool WordList::CanMake(const Rack& rack, std::size_t index, std::int32_t remainderLimit) const {
    const std::int64_t wordLength = unitStart_[index + 1] - unitStart_[index];
    // An early no by length: three letters with a limit of 1 cannot make a word of 5. An empty
    // rack makes nothing, whatever the limit.
    if (remainderLimit + rack.length_ < wordLength || rack.length_ == 0) {
        return false;
    }
    // The step-by-step removal never gains unmatched letters nor loses allowance, so its answer
    // is the final comparison: the letters the word misses against the allowance.
    const Letters& letters = *rack.letters_;
    const std::int64_t allowance = remainderLimit + rack.stars_;
    if (!rack.MayHold(letters.masks[index], remainderLimit)) {
        return false;
    }
    std::int64_t missing = 0;
    const std::uint16_t* letter = letters.folded.data() + unitStart_[index];
    const std::uint16_t* end = letters.folded.data() + unitStart_[index + 1];
    // Equal letters lie side by side, so the length of a run is the count needed. For LLAMA from
    // LAMX* with limit 0 the mask passes, but one L and one A are missing against an allowance of
    // 1, so the answer is no at the second run.
    while (letter != end) {
        const std::uint16_t* run = letter;
        while (run != end && *run == *letter) {
            ++run;
        }
        const std::int64_t need = run - letter;
        const std::int64_t have = rack.counts_[*letter];
        if (need > have) {
            missing += need - have;
            if (missing > allowance) {
                return false;
            }
        }
        letter = run;
    }
    return true;
}

}  // namespace Game
