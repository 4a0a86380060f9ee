#pragma once
// A scrolling list of any length: keeps only as many rows as fit in the viewport plus one,
// recycles them as the list scrolls and places each at the position of the record it shows.

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Weak.h"
#include "engine/ui/ScrollRect.h"
#include "libs/ui/lists/IIndexedListItem.h"

namespace VardixGames::UI {

template <typename TItemBehaviour, typename TData>
class LargeList : public Engine::Component {
    static_assert(std::is_base_of_v<Engine::Component, TItemBehaviour> &&
                      std::is_base_of_v<IIndexedListItem<TData>, TItemBehaviour>,
                  "rows are scene components showing indexed records");

public:
    Engine::Weak<Engine::ScrollRect> scroll;
    Engine::Weak<Engine::RectTransform> viewport;
    Engine::Weak<Engine::RectTransform> container;
    Engine::Weak<TItemBehaviour> itemTemplate;
    bool isVertical = true;
    bool setItemAsFirstSibling = true;
    bool gridScroll = false;
    int gridColumOrRowCount = 1;
    int gridItemSize = 100;
    std::vector<Engine::Weak<TItemBehaviour>> items;
    std::vector<TData> data;
    float scrollValue = 0;
    float lastViewportSize = -1;

    virtual int GetItemSize() const { return 100; }
    virtual int GetPadding() const { return 10; }

    virtual void SetScroll(float value) {
        scrollValue = value;
        Render();
    }

    virtual void Clear() { SetData({}); }

    // An empty list is shown like no list: a content of one unit and every row cleared.
    virtual void SetData(std::vector<TData> records) {
        data = std::move(records);
        if (auto* content = container.Get()) {
            float length = 1;
            if (!data.empty())
                length = static_cast<float>(LineCount(Count()) * GetItemSize() - GetPadding());
            Engine::Vector2 size = content->SizeDelta();
            (isVertical ? size.y : size.x) = length;
            content->SetSizeDelta(size);
        }
        RefreshView();
    }

    void RefreshView() {
        float value = scrollValue;
        if (auto* view = scroll.Get())
            value = isVertical ? view->VerticalNormalizedPosition() : view->HorizontalNormalizedPosition();
        SetScroll(value);
    }

    void RefreshSizes() {
        float length = ViewportLength();
        int size = static_cast<int>(std::ceil(length / static_cast<float>(GetItemSize()))) + 1;
        if (gridScroll)
            size *= gridColumOrRowCount;
        lastViewportSize = length;
        Engine::Rect rect = viewport.Get() ? viewport->Rect() : Engine::Rect();
        Engine::Log::Message(
            Engine::Format("На экран одновременно влезает {0} элементов в {1} viewport {2}", size, length,
                           Engine::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", rect.x, rect.y,
                                          rect.width, rect.height)));
        while (static_cast<int>(items.size()) < size && itemTemplate.Get())
            items.push_back(NewItem());
        while (static_cast<int>(items.size()) > size) {
            if (auto* first = items.front().Get())
                Engine::Scene::Destroy(&first->Object());
            items.erase(items.begin());
        }
        RefreshView();
    }

    // The normalized position at which the record is the first one shown; the start when the
    // whole list fits.
    float GetScrollPosition(int firstItemIndex) const {
        int range = Count() - PoolSize() + 1;
        if (range <= 0)
            return 1;
        return std::clamp(1 - static_cast<float>(firstItemIndex) / static_cast<float>(range), 0.0f, 1.0f);
    }

    void SetPosition(int itemPosition, float animateTime = 0) {
        auto* view = scroll.Get();
        if (!view)
            return;
        float p = GetScrollPosition(itemPosition);
        Engine::Vector2 target = isVertical ? Engine::Vector2{0, p} : Engine::Vector2{p, 0};
        if (animateTime > 0)
            Engine::UiTweens::NormalizedPosition(*view, target, animateTime)
                .SetEase(Engine::Ease::OutQuad)
                .SetLink(view->Object());
        else
            view->SetNormalizedPosition(target);
        RefreshView();
    }

    void SetLastPosition(int itemPosition, float animateTime = 0) {
        SetPosition(itemPosition - PoolSize() + 1, animateTime);
    }

protected:
    void Awake() override {
        if (auto* view = scroll.Get())
            view->OnValueChanged().AddListener(
                Engine::Delegate<void(Engine::Vector2)>::Bind(this, &LargeList::OnScrolled));
        if (auto* item = itemTemplate.Get())
            item->Object().SetActive(false);
    }

    void Update() override {
        if (ViewportLength() != lastViewportSize)
            RefreshSizes();
    }

private:
    int Count() const { return static_cast<int>(data.size()); }
    int PoolSize() const { return static_cast<int>(items.size()); }
    int LineCount(int records) const {
        if (!gridScroll)
            return records;
        return (records + gridColumOrRowCount - 1) / gridColumOrRowCount;
    }

    float ViewportLength() const {
        if (!viewport.Get())
            return 0;
        Engine::Vector2 size = viewport->Rect().Size();
        return isVertical ? size.y : size.x;
    }

    void OnScrolled(Engine::Vector2) { RefreshView(); }

    TItemBehaviour* NewItem() {
        GameObject* parent = itemTemplate->Object().Parent();
        TItemBehaviour* item = Engine::Scene::Instantiate(*itemTemplate.Get(), parent);
        if (setItemAsFirstSibling)
            item->Object().SetAsFirstSibling();
        else
            item->Object().SetAsLastSibling();
        item->Object().SetActive(true);
        return item;
    }

    int FirstIndex() const {
        float t = std::clamp(1 - scrollValue, 0.0f, 1.0f);
        int first = 0;
        if (gridScroll)
            first = gridColumOrRowCount *
                    static_cast<int>(
                        std::floor(t * static_cast<float>(LineCount(Count()) + 1 - LineCount(PoolSize()))));
        else
            first = static_cast<int>(std::floor(t * static_cast<float>(Count() - PoolSize() + 1)));
        return std::max(first, 0);
    }

    void Render() {
        if (data.empty()) {
            for (auto& item : items)
                if (auto* row = item.Get())
                    row->Clear();
            return;
        }
        int first = FirstIndex();
        int pool = PoolSize();
        float size = static_cast<float>(GetItemSize());
        for (int i = 0; i < pool; ++i) {
            int index = first + i;
            TItemBehaviour* row = items[static_cast<std::size_t>(index % pool)].Get();
            if (!row)
                continue;
            if (index < Count())
                row->SetData(index, data[static_cast<std::size_t>(index)]);
            else
                row->Clear();
            Place(row->Transform(), index, size);
        }
    }

    void Place(Engine::RectTransform& transform, int index, float size) const {
        Engine::Vector2 position = transform.AnchoredPosition();
        int line = gridScroll ? index / gridColumOrRowCount : index;
        float along = -static_cast<float>(line) * size;
        if (gridScroll) {
            float across = static_cast<float>((index % gridColumOrRowCount) * gridItemSize);
            position = isVertical ? Engine::Vector2{across, along} : Engine::Vector2{along, across};
        } else if (isVertical) {
            position.y = along;
        } else {
            position.x = along;
        }
        transform.SetAnchoredPosition(position);
    }

    using GameObject = Engine::GameObject;
};

}  // namespace VardixGames::UI
