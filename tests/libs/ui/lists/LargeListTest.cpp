#include "libs/ui/lists/LargeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "tests/libs/ui/lists/ListRow.h"
#include "tests/libs/ui/support/WidgetFrame.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using ListTest::ListRow;
using RowList = VardixGames::UI::LargeList<ListRow, int>;

std::vector<int> Records(int count) {
    std::vector<int> records(static_cast<std::size_t>(count));
    std::iota(records.begin(), records.end(), 0);
    return records;
}

// A viewport of 100 x 1000 holding the content and the row template; the list is sized on the
// first frame.
class LargeListTest : public ::testing::Test {
protected:
    void Build(Vector2 viewportSize, bool vertical = true, bool grid = false, int perLine = 1) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        viewport = GameObject::Create("Viewport", canvas);
        viewport->Transform().SetSizeDelta(viewportSize);
        content = GameObject::Create("Content", viewport);
        content->Transform().SetSizeDelta({100, 100});
        GameObject* row = GameObject::Create("Row", content);
        rowTemplate = row->AddComponent<ListRow>();
        // The fields are set before the list wakes, as a scene sets them.
        viewport->SetActive(false);
        list = viewport->AddComponent<RowList>();
        list->viewport = &viewport->Transform();
        list->container = &content->Transform();
        list->itemTemplate = rowTemplate;
        list->isVertical = vertical;
        list->gridScroll = grid;
        list->gridColumOrRowCount = perLine;
        viewport->SetActive(true);
        driver().StepFrame();
    }

    TestSupport::FrameDriver& driver() { return frame.Driver(); }
    int PoolSize() const { return static_cast<int>(list->items.size()); }

    // The rows by the record index they show, with their places; cleared rows left out.
    std::vector<int> ShownIndexes() const {
        std::vector<int> shown;
        for (auto& item : list->items)
            if (item->index != ListRow::kCleared)
                shown.push_back(item->index);
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    ListRow* RowShowing(int index) const {
        for (auto& item : list->items)
            if (item->index == index)
                return item.Get();
        return nullptr;
    }

    TestSupport::WidgetFrame frame;
    GameObject* viewport = nullptr;
    GameObject* content = nullptr;
    ListRow* rowTemplate = nullptr;
    RowList* list = nullptr;
};

TEST_F(LargeListTest, FiftyRecordsScrollThroughAPoolOfEleven) {
    TestSupport::LogCapture log;
    Build({100, 1000});
    ASSERT_EQ(PoolSize(), 11);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log,
                             "На экран одновременно влезает 11 элементов в 1000 viewport (x:-50.00, "
                             "y:-500.00, width:100.00, height:1000.00)"));
    EXPECT_FALSE(rowTemplate->Object().ActiveSelf());

    list->SetData(Records(50));
    EXPECT_EQ(content->Transform().SizeDelta(), Vector2(100, 4990));

    list->SetScroll(1);
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int index = 0; index <= 10; ++index)
        EXPECT_EQ(RowShowing(index)->Transform().AnchoredPosition(), Vector2(0, -100.0f * index));

    list->SetScroll(0.5f);
    EXPECT_EQ(ShownIndexes().front(), 20);
    ListRow* keeper = RowShowing(25);
    list->SetScroll(0.45f);
    EXPECT_EQ(ShownIndexes().front(), 22);
    EXPECT_EQ(RowShowing(25), keeper) << "a record keeps its pooled row";
    EXPECT_EQ(keeper->record, 25);

    list->SetScroll(0);
    std::vector<int> bottom = ShownIndexes();
    EXPECT_EQ(bottom.front(), 40);
    EXPECT_EQ(bottom.back(), 49);
    EXPECT_EQ(list->items[50 % 11]->index, ListRow::kCleared) << "the row of index 50 is cleared";
}

TEST_F(LargeListTest, FewerRecordsThanRowsStartAtTheTopWhereverScrolled) {
    Build({100, 1000});
    list->SetData(Records(4));
    list->SetScroll(0);
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(list->GetScrollPosition(3), 1) << "a list that fits scrolls to its start";
}

TEST_F(LargeListTest, ClearAndAnEmptyListShowNothingOnAOneUnitContent) {
    Build({100, 1000});
    for (bool viaClear : {true, false}) {
        SCOPED_TRACE(viaClear ? "Clear" : "empty list");
        list->SetData(Records(50));
        if (viaClear)
            list->Clear();
        else
            list->SetData({});
        EXPECT_EQ(content->Transform().SizeDelta(), Vector2(100, 1));
        EXPECT_TRUE(ShownIndexes().empty());
    }
}

TEST_F(LargeListTest, TheViewportDecidesThePoolFrameByFrame) {
    Build({100, 1000});
    list->SetData(Records(50));
    viewport->Transform().SetSizeDelta({100, 1450});
    driver().StepFrame();
    EXPECT_EQ(PoolSize(), 16);

    std::vector<ListRow*> before;
    for (auto& item : list->items)
        before.push_back(item.Get());
    viewport->Transform().SetSizeDelta({100, 500});
    driver().StepFrame();
    ASSERT_EQ(PoolSize(), 6);
    EXPECT_EQ(list->items.front().Get(), before[10]) << "the first rows of the pool go";
    EXPECT_EQ(content->ChildCount(), 7) << "six rows and the template";
}

TEST_F(LargeListTest, AGridPlacesRowsByColumnAndLine) {
    Build({300, 1000}, true, true, 3);
    ASSERT_EQ(PoolSize(), 33);
    list->SetData(Records(100));
    EXPECT_EQ(content->Transform().SizeDelta().y, 34 * 100 - 10);
    list->SetScroll(0);
    // ceil(100 / 3) + 1 - ceil(33 / 3) = 24 lines scrolled, three records each.
    EXPECT_EQ(ShownIndexes().front(), 72);
    EXPECT_EQ(RowShowing(74)->Transform().AnchoredPosition(), Vector2(200, -2400));
}

TEST_F(LargeListTest, AHorizontalListRunsAlongX) {
    Build({1000, 100}, false);
    list->SetData(Records(50));
    EXPECT_EQ(content->Transform().SizeDelta(), Vector2(4990, 100));
    list->SetScroll(1);
    EXPECT_EQ(RowShowing(3)->Transform().AnchoredPosition(), Vector2(-300, 0));
}

// The list inside a scroll view: the content hangs from the viewport's top edge, as list screens
// lay it out.
TEST_F(LargeListTest, SetPositionScrollsTheViewSoARecordComesFirst) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    viewport = GameObject::Create("Viewport", canvas);
    viewport->Transform().SetSizeDelta({100, 1000});
    content = GameObject::Create("Content", viewport);
    content->Transform().SetAnchors({0, 1}, {1, 1});
    content->Transform().SetPivot({0.5f, 1});
    content->Transform().SetSizeDelta({0, 100});
    rowTemplate = GameObject::Create("Row", content)->AddComponent<ListRow>();
    viewport->SetActive(false);
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(&content->Transform());
    scroll->SetViewport(&viewport->Transform());
    scroll->SetHorizontal(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    list = viewport->AddComponent<RowList>();
    list->scroll = scroll;
    list->viewport = &viewport->Transform();
    list->container = &content->Transform();
    list->itemTemplate = rowTemplate;
    viewport->SetActive(true);
    driver().StepFrame();
    list->SetData(Records(50));
    driver().StepFrame();

    list->SetPosition(20);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 0.001f);
    EXPECT_EQ(ShownIndexes().front(), 20);

    list->SetPosition(0);
    EXPECT_EQ(ShownIndexes().front(), 0);
    list->SetLastPosition(30, 0.5f);
    EXPECT_EQ(ShownIndexes().front(), 0) << "the tween moves the view over the next frames";
    driver().StepSeconds(0.6);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 0.001f);
    EXPECT_EQ(ShownIndexes().back(), 30) << "record 30 is the last row";
}

}  // namespace
