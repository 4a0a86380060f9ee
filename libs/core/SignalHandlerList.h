#pragma once
// The ordered handler list behind signals and buses: records are walked by position while a fire
// runs, and adds, removals, nested fires and disposal during a fire keep the walk on its course.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace VardixGames::Core {

// Record needs `handler` (a shared pointer to something with IsAlive()) and `once`.
template <typename Record>
class SignalHandlerList {
public:
    SignalHandlerList() = default;
    SignalHandlerList(const SignalHandlerList&) = delete;
    SignalHandlerList& operator=(const SignalHandlerList&) = delete;

    bool IsDisposed() const { return disposed_; }

    bool HasListeners() const {
        for (const Record& record : records_) {
            if (record.handler->IsAlive())
                return true;
        }
        return false;
    }

    // The position of the first record the predicate accepts, or -1.
    template <typename Predicate>
    int Find(Predicate predicate) const {
        for (std::size_t i = 0; i < records_.size(); ++i) {
            if (predicate(records_[i]))
                return static_cast<int>(i);
        }
        return -1;
    }

    // Adds the record unless an equal one (by the predicate) is already there. A record whose
    // receiver is gone no longer counts: a new receiver may live at the same address.
    template <typename Equal>
    void Insert(Record record, bool first, Equal equal) {
        if (disposed_ || !record.handler)
            return;
        int existing = Find(equal);
        if (existing >= 0) {
            if (records_[existing].handler->IsAlive())
                return;
            RemoveAt(existing);
        }
        if (first) {
            records_.insert(records_.begin(), std::move(record));
            // The running fire goes on with the handler after the current one, not with it again.
            if (depth_ > 0)
                ++fireIndex_;
        } else {
            records_.push_back(std::move(record));
        }
    }

    void RemoveAt(int position) {
        if (depth_ > 0 && position <= fireIndex_)
            --fireIndex_;
        records_.erase(records_.begin() + position);
    }

    template <typename Predicate>
    void RemoveFirst(Predicate predicate) {
        int position = Find(predicate);
        if (position >= 0)
            RemoveAt(position);
    }

    template <typename Predicate>
    void RemoveEvery(Predicate predicate) {
        if (disposed_)
            return;
        for (int i = 0; i < static_cast<int>(records_.size());) {
            if (predicate(records_[i])) {
                RemoveAt(i);
            } else {
                ++i;
            }
        }
    }

    // Emptying ends a running fire after its current handler.
    void Clear() {
        if (disposed_)
            return;
        records_.clear();
    }

    void Dispose() {
        Clear();
        disposed_ = true;
    }

    // Calls invoke(handler) for each record that matches, in list order. The position is shared
    // by nested fires, so a fire started from inside a handler ends the outer one. The called
    // handler is held by a copy of its pointer: the handler may remove itself or grow the list.
    template <typename Matches, typename Invoke>
    void Fire(Matches matches, Invoke invoke) {
        if (disposed_ || records_.empty())
            return;
        FireScope scope(depth_);
        fireIndex_ = 0;
        while (fireIndex_ < static_cast<std::int32_t>(records_.size())) {
            Record& record = records_[fireIndex_];
            if (!record.handler->IsAlive()) {
                RemoveAt(fireIndex_);
            } else if (matches(record)) {
                auto handler = record.handler;
                if (record.once)
                    RemoveAt(fireIndex_);
                invoke(*handler);
                if (disposed_)
                    return;
            }
            ++fireIndex_;
        }
    }

private:
    struct FireScope {
        explicit FireScope(int& depth) : depth(depth) { ++depth; }
        ~FireScope() { --depth; }
        int& depth;
    };

    std::vector<Record> records_;
    std::int32_t fireIndex_ = 0;
    int depth_ = 0;
    bool disposed_ = false;
};

}  // namespace VardixGames::Core
