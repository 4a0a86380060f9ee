#pragma once
// A hash map that enumerates as the original runtime's Dictionary does: in insertion order while
// nothing is removed; a removed entry's slot is reused by the next insertion (the most recently
// freed slot first), so the new key enumerates where the removed one stood.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    template <bool Const>
    class Iterator {
    public:
        using Slots = std::conditional_t<Const, const std::vector<std::optional<Entry>>,
                                         std::vector<std::optional<Entry>>>;
        using reference = std::conditional_t<Const, const Entry&, Entry&>;
        using pointer = std::conditional_t<Const, const Entry*, Entry*>;

        Iterator(Slots* slots, std::size_t index) : slots_(slots), index_(index) { Skip(); }
        reference operator*() const { return *(*slots_)[index_]; }
        pointer operator->() const { return &*(*slots_)[index_]; }
        Iterator& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        void Skip() {
            while (index_ < slots_->size() && !(*slots_)[index_])
                ++index_;
        }
        Slots* slots_;
        std::size_t index_;
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    bool contains(const Key& key) const { return index_.count(key) != 0; }

    Value* find(const Key& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    const Value* find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }

    const Value& at(const Key& key) const {
        if (const Value* value = find(key))
            return *value;
        throw std::out_of_range("OrderedMap: key not present");
    }

    // Inserts or overwrites; an overwrite keeps the entry's place.
    Value& operator[](const Key& key) {
        if (Value* value = find(key))
            return *value;
        return Place(key, Value{});
    }

    void set(const Key& key, Value value) { (*this)[key] = std::move(value); }

    // Adds a new key; returns false and changes nothing when the key is present.
    bool add(const Key& key, Value value) {
        if (contains(key))
            return false;
        Place(key, std::move(value));
        return true;
    }

    bool erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end())
            return false;
        slots_[it->second].reset();
        free_.push_back(it->second);
        index_.erase(it);
        return true;
    }

    void clear() {
        slots_.clear();
        free_.clear();
        index_.clear();
    }

    bool operator==(const OrderedMap& other) const {
        if (size() != other.size())
            return false;
        for (const Entry& entry : *this) {
            const Value* value = other.find(entry.first);
            if (!value || !(*value == entry.second))
                return false;
        }
        return true;
    }

private:
    Value& Place(const Key& key, Value value) {
        std::size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            slot = slots_.size();
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
        return slots_[slot]->second;
    }

    std::vector<std::optional<Entry>> slots_;
    std::vector<std::size_t> free_;
    std::unordered_map<Key, std::size_t, Hash> index_;
};

}  // namespace Engine
