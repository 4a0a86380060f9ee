#include "libs/ui/lists/SmallList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "libs/ui/lists/FixedItemList.h"
#include "tests/libs/ui/lists/ListRow.h"
#include "tests/libs/ui/support/WidgetFrame.h"

namespace {

using Engine::GameObject;
using ListTest::ListRow;

class SmallListTest : public ::testing::Test {
protected:
    SmallListTest() {
        parent = GameObject::Create("Rows");
        GameObject::Create("Header", parent);
        rowTemplate = GameObject::Create("Row", parent)->AddComponent<ListRow>();
        GameObject::Create("Footer", parent);
        empty = GameObject::Create("Empty");
        GameObject* host = GameObject::Create("List");
        host->SetActive(false);
        list = host->AddComponent<VardixGames::UI::SmallList<ListRow, int>>();
        list->itemTemplate = rowTemplate;
        list->emptyContainer = empty;
        host->SetActive(true);
    }

    std::vector<std::string> ChildNamesWithRecords() const {
        std::vector<std::string> names;
        for (GameObject* child : parent->Children()) {
            if (child->IsDestroyed())
                continue;
            auto* row = child->GetComponent<ListRow>();
            names.push_back(row && child->ActiveSelf() ? std::to_string(row->record) : child->Name());
        }
        return names;
    }

    TestSupport::WidgetFrame frame;
    GameObject* parent = nullptr;
    GameObject* empty = nullptr;
    ListRow* rowTemplate = nullptr;
    VardixGames::UI::SmallList<ListRow, int>* list = nullptr;
};

TEST_F(SmallListTest, RowsFollowTheTemplateInRecordOrder) {
    EXPECT_FALSE(rowTemplate->Object().ActiveSelf());
    list->SetData({7, 8, 9});
    EXPECT_FALSE(empty->ActiveSelf());
    EXPECT_EQ(ChildNamesWithRecords(), (std::vector<std::string>{"Header", "Row", "7", "8", "9", "Footer"}));

    list->SetData({5});
    EXPECT_EQ(ChildNamesWithRecords(), (std::vector<std::string>{"Header", "Row", "5", "Footer"}));
}

TEST_F(SmallListTest, NoRecordsShowThePlaceholderAndNoRows) {
    list->SetData({1, 2});
    list->SetData({});
    EXPECT_TRUE(empty->ActiveSelf());
    EXPECT_TRUE(list->items.empty());
    EXPECT_EQ(ChildNamesWithRecords(), (std::vector<std::string>{"Header", "Row", "Footer"}));
}

TEST(FixedItemListTest, FillsTheFirstRowsAndClearsTheRest) {
    TestSupport::WidgetFrame frame;
    GameObject* host = GameObject::Create("List");
    auto* list = host->AddComponent<VardixGames::UI::FixedItemList<ListRow, int>>();
    std::vector<ListRow*> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(GameObject::Create("Row", host)->AddComponent<ListRow>());
        list->items.push_back(rows.back());
    }
    list->SetData({1, 2, 3, 4});
    list->SetData({10, 20});
    EXPECT_EQ(rows[0]->record, 10);
    EXPECT_EQ(rows[1]->record, 20);
    EXPECT_EQ(rows[2]->record, ListRow::kCleared);
    EXPECT_EQ(rows[3]->record, ListRow::kCleared);

    list->SetData({1, 2, 3, 4, 5});
    EXPECT_EQ(rows[3]->record, 4) << "records beyond the rows are not shown";
}

}  // namespace
