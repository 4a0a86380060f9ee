#pragma once
// A widget's event (a button's click, a value change): a list of delegates called in the order
// they were added. Removing goes by delegate identity; dead receivers are skipped and dropped;
// handlers added or removed while it fires take effect from the next fire.

#include <vector>

#include "engine/base/Delegate.h"

namespace Engine {

template <typename... Args>
class UIEvent {
public:
    using Handler = Delegate<void(Args...)>;

    void AddListener(const Handler& handler) { handlers_.push_back(handler); }
    void RemoveListener(const Handler& handler) { std::erase(handlers_, handler); }
    void RemoveAllListeners() { handlers_.clear(); }
    int ListenerCount() const { return static_cast<int>(handlers_.size()); }

    void Invoke(Args... args) {
        std::erase_if(handlers_, [](const Handler& h) { return !h.IsAlive(); });
        std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            if (handler.IsAlive())
                handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace Engine
