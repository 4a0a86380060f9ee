#pragma once
// A list that makes one row per record afresh on every SetData, right after its hidden template,
// with an optional placeholder shown while there are no records.

#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Weak.h"
#include "libs/ui/lists/IListItem.h"

namespace VardixGames::UI {

template <typename TItemBehaviour, typename TData>
class SmallList : public Engine::Component {
    static_assert(std::is_base_of_v<Engine::Component, TItemBehaviour> &&
                      std::is_base_of_v<IListItem<TData>, TItemBehaviour>,
                  "rows are scene components showing records");

public:
    Engine::Weak<TItemBehaviour> itemTemplate;
    Engine::Weak<Engine::GameObject> emptyContainer;
    std::vector<Engine::Weak<TItemBehaviour>> items;
    std::vector<TData> data;

    virtual void Clear() {
        for (auto& item : items) {
            if (auto* row = item.Get()) {
                row->Clear();
                Engine::Scene::Destroy(&row->Object());
            }
        }
        items.clear();
        if (auto* empty = emptyContainer.Get())
            empty->SetActive(true);
    }

    virtual void SetData(std::vector<TData> records) {
        Clear();
        data = std::move(records);
        if (auto* empty = emptyContainer.Get())
            empty->SetActive(data.empty());
        auto* original = itemTemplate.Get();
        if (!original)
            return;
        for (const TData& record : data) {
            int index = original->Object().SiblingIndex() + static_cast<int>(items.size()) + 1;
            TItemBehaviour* row = Engine::Scene::Instantiate(*original, original->Object().Parent());
            row->Object().SetSiblingIndex(index);
            row->Object().SetActive(true);
            items.push_back(row);
            row->SetData(record);
        }
    }

protected:
    void Awake() override {
        if (auto* original = itemTemplate.Get())
            original->Object().SetActive(false);
    }
};

}  // namespace VardixGames::UI
