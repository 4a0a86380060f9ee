#pragma once
// The encoded statistics events that the server has not yet taken, oldest first, kept in the
// key-value store so that a failed post, a quit or a crash loses none of them. It holds at most
// Capacity events; past that the oldest are dropped.
//
// Events are numbered in arrival order for the run: a post remembers End() when it is made and
// confirms with RemoveBefore(end), so events dropped or added meanwhile are counted right.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace Game {

class StatOutbox {
public:
    static constexpr std::size_t Capacity = 1000;
    static constexpr std::string_view StoreKey = "statOutbox";

    // The events kept by an earlier run; an entry that cannot be read is logged and dropped.
    void Load();
    void Push(std::string event);
    // Removes every event numbered below `end`.
    void RemoveBefore(std::uint64_t end);

    const std::deque<std::string>& Events() const { return events_; }
    bool IsEmpty() const { return events_.empty(); }
    std::size_t Size() const { return events_.size(); }
    // The number after the newest event.
    std::uint64_t End() const { return first_ + events_.size(); }

private:
    void Save() const;

    std::deque<std::string> events_;
    // The number of the oldest event.
    std::uint64_t first_ = 0;
    // Set while the outbox overflows, so that an overflow logs once.
    bool overflowing_ = false;
};

}  // namespace Game
