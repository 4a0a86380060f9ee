#pragma once
// A list row that remembers what it was asked to show.

#include <memory>

#include "engine/scene/Component.h"
#include "libs/ui/lists/IIndexedListItem.h"

namespace ListTest {

class ListRow : public Engine::Component, public VardixGames::UI::IIndexedListItem<int> {
public:
    static constexpr int kCleared = -1;

    int index = kCleared;
    int record = kCleared;
    int clears = 0;

    void SetData(const int& data) override { record = data; }
    void SetData(int at, const int& data) override {
        index = at;
        record = data;
    }
    void Clear() override {
        index = kCleared;
        record = kCleared;
        ++clears;
    }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ListRow>(*this); }
};

}  // namespace ListTest
