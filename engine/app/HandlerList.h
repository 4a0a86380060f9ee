#pragma once
// An ordered list of handlers keyed by delegate identity: adding one that is present does
// nothing, handlers whose receiver died are skipped and dropped, and adds or removes while the
// list is being invoked are safe (an add takes effect from the next invoke).

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/Delegate.h"

namespace Engine {

template <typename... Args>
class HandlerList {
public:
    using Handler = Delegate<void(Args...)>;

    bool Add(const Handler& handler) {
        if (handler.IsEmpty() || Contains(handler))
            return false;
        entries_.push_back({handler, false});
        return true;
    }

    bool Remove(const Handler& handler) {
        for (auto& entry : entries_) {
            if (!entry.removed && entry.handler == handler) {
                entry.removed = true;
                if (depth_ == 0)
                    Compact();
                return true;
            }
        }
        return false;
    }

    bool Contains(const Handler& handler) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return !e.removed && e.handler == handler; });
    }

    // A handler that throws ends the invoke; the exception goes on to the caller.
    void Invoke(Args... args) {
        const InvokeScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].removed)
                continue;
            if (!entries_[i].handler.IsAlive()) {
                entries_[i].removed = true;
                continue;
            }
            Handler call = entries_[i].handler;  // the entry may move while it runs
            call(args...);
        }
    }

    void Clear() {
        for (auto& entry : entries_)
            entry.removed = true;
        if (depth_ == 0)
            Compact();
    }

private:
    struct Entry {
        Handler handler;
        bool removed;
    };

    // Counts the invokes under way, also when one ends by an exception, and compacts after the last.
    class InvokeScope {
    public:
        explicit InvokeScope(HandlerList& list) : list_(list) { ++list_.depth_; }
        ~InvokeScope() {
            if (--list_.depth_ == 0)
                list_.Compact();
        }
        InvokeScope(const InvokeScope&) = delete;
        InvokeScope& operator=(const InvokeScope&) = delete;

    private:
        HandlerList& list_;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.handler.IsAlive(); });
    }

    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace Engine
