#pragma once
// A list over rows already placed in the scene: fills them in order and clears the rest.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "libs/ui/lists/IListItem.h"

namespace VardixGames::UI {

template <typename TItemBehaviour, typename TData>
class FixedItemList : public Engine::Component {
    static_assert(std::is_base_of_v<IListItem<TData>, TItemBehaviour>, "rows show records");

public:
    std::vector<Engine::Weak<TItemBehaviour>> items;
    std::vector<TData> data;

    virtual void Clear() {
        for (auto& item : items)
            if (auto* row = item.Get())
                row->Clear();
    }

    // Records beyond the rows are not shown.
    virtual void SetData(std::vector<TData> records) {
        Clear();
        data = std::move(records);
        std::size_t shown = std::min(data.size(), items.size());
        for (std::size_t k = 0; k < shown; ++k)
            if (auto* row = items[k].Get())
                row->SetData(data[k]);
    }
};

}  // namespace VardixGames::UI
