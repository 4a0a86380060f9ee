#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "tests/engine/scene/Recorder.h"

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace SceneTests {
namespace {

class RectTransformTest : public SceneTest {
protected:
    RectTransformTest() {
        parent = GameObject::Create("parent");
        parent->Transform().SetSizeDelta({400, 200});  // its rectangle is (-200, -100) to (200, 100)
        child = GameObject::Create("child", parent);
    }
    RectTransform& Child() { return child->Transform(); }

    GameObject* parent;
    GameObject* child;
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPosition) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;
        Vector2 localPosition, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20},
         {-40, -5},
         {60, 45}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {-190, -95, 380, 190},
         {0, 0},
         {10, 5},
         {-10, -5}},
        {"lower-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {50, 30},
         {0, 0, 50, 30},
         {-195, -95},
         {5, 5},
         {55, 35}},
        {"top bar",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 40},
         {-200, -40, 400, 40},
         {0, 90},
         {0, -50},
         {0, -10}},
        {"right column",
         {1, 0},
         {1, 1},
         {1, 0.5f},
         {-5, 0},
         {60, 0},
         {-60, -100, 60, 200},
         {195, 0},
         {-65, 0},
         {-5, 0}},
    };
    for (const Case& c : cases) {
        Child().SetAnchors(c.anchorMin, c.anchorMax);
        Child().SetPivot(c.pivot);
        Child().SetAnchoredPosition(c.anchoredPosition);
        Child().SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(Child().Rect(), c.rect) << c.name;
        ExpectNear(Child().LocalPosition().XY(), c.localPosition, c.name);
        ExpectNear(Child().OffsetMin(), c.offsetMin, c.name);
        ExpectNear(Child().OffsetMax(), c.offsetMax, c.name);

        // Setting the local position back gives the same anchored position.
        Child().SetLocalPosition(Child().LocalPosition());
        ExpectNear(Child().AnchoredPosition(), c.anchoredPosition, c.name);
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeOnly) {
    Child().SetAnchoredPosition({10, 20});
    Child().SetSizeDelta({100, 50});
    Child().SetOffsetMin({0, 0});
    ExpectNear(Child().OffsetMin(), {0, 0}, "min");
    ExpectNear(Child().OffsetMax(), {60, 45}, "max unchanged");
    ExpectNear(Child().SizeDelta(), {60, 45}, "size");

    Child().SetOffsetMax({100, 100});
    ExpectNear(Child().OffsetMin(), {0, 0}, "min unchanged");
    ExpectNear(Child().SizeDelta(), {100, 100}, "size");
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsCountsTheAnchorSpan) {
    Child().SetAnchors({0, 0}, {1, 1});
    Child().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    Child().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    ExpectNear(Child().SizeDelta(), {-300, 100}, "delta");
    ExpectNear(Child().Size(), {100, 300}, "size");
}

class SizeWatcher : public Engine::Component {
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransformTest, ParentResizeReachesStretchedChildren) {
    Child().SetAnchors({0, 0}, {1, 1});
    auto* watcher = child->AddComponent<SizeWatcher>();
    parent->Transform().SetSizeDelta({800, 200});
    parent->Transform().SetSizeDelta({800, 200});  // unchanged: no notice
    EXPECT_EQ(watcher->changes, 1);
    ExpectNear(Child().Size(), {800, 200}, "follows");
}

TEST_F(RectTransformTest, WorldAndLocalConversionsThroughRotationAndScale) {
    parent->Transform().SetLocalPosition({100, 100, 0});
    parent->Transform().SetLocalRotationZ(90);
    parent->Transform().SetLocalScale({2, 2, 1});
    Child().SetSizeDelta({10, 10});
    Child().SetLocalPosition({10, 0, 0});

    ExpectNear(Child().Position().XY(), {100, 120}, "child pivot in world");
    ExpectNear(parent->Transform().TransformPoint({10, 0, 0}).XY(), {100, 120}, "point");
    ExpectNear(parent->Transform().InverseTransformPoint({100, 120, 0}).XY(), {10, 0}, "back");
    ExpectNear(parent->Transform().TransformVector({1, 0}), {0, 2}, "vector");
    EXPECT_FLOAT_EQ(Child().RotationZ(), 90.0f);
    EXPECT_FLOAT_EQ(Child().LossyScale().x, 2.0f);

    // The child's corners: a 20 by 20 square in world space around its pivot.
    auto corners = Child().WorldCorners();
    ExpectNear(corners[0], {110, 110}, "lower left");
    ExpectNear(corners[2], {90, 130}, "upper right");
    auto local = Child().ScreenPointToLocal({95, 125});
    ASSERT_TRUE(local.has_value());
    ExpectNear(*local, {2.5f, 2.5f}, "screen to local");
    EXPECT_TRUE(Child().ContainsScreenPoint({95, 125}));
    EXPECT_FALSE(Child().ContainsScreenPoint({100, 140}));

    Child().SetPosition({80, 100, 0});
    ExpectNear(Child().LocalPosition().XY(), {0, 10}, "world set");
}

TEST_F(RectTransformTest, DegenerateScaleHasNoScreenPoint) {
    parent->Transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(Child().ScreenPointToLocal({1, 1}).has_value());
    EXPECT_FALSE(Child().ContainsScreenPoint({0, 0}));
}

}  // namespace
}  // namespace SceneTests
