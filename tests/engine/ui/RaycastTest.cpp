#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

using RaycastTest = UiTestScene;

TEST_F(RaycastTest, TopmostFollowsLayerOrderThenHierarchy) {
    // Two overlapping cards on the field with their own sorting, and a popup canvas above.
    GameObject* field = MakeCanvas("Field", "LevelField", 0);
    GameObject* low = MakeCanvas("LowCanvas", "LevelField", 2, field);
    GameObject* high = MakeCanvas("HighCanvas", "LevelField", 5, field);
    // The card that comes later in the hierarchy sorts lower.
    PlaceImage("Covering", high, 100, 100, 100, 100);
    PlaceImage("Covered", low, 150, 150, 100, 100);
    EXPECT_EQ(HitName({160, 160}), "Covering");
    EXPECT_EQ(HitName({240, 240}), "Covered");

    GameObject* front = MakeCanvas("Front", "Front", 0);
    PlaceImage("Popup", front, 0, 0, 400, 170);
    EXPECT_EQ(HitName({160, 160}), "Popup");
    EXPECT_EQ(HitName({160, 180}), "Covering");

    // A canvas on the field lifted onto "Front" with a higher order draws above the popup.
    low->GetComponent<Canvas>()->SetSortingLayerName("Front");
    low->GetComponent<Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(HitName({160, 160}), "Covered");
    // A nested canvas that does not override sorting draws with its parent.
    low->GetComponent<Canvas>()->SetOverrideSorting(false);
    EXPECT_EQ(HitName({160, 160}), "Popup");
    // A switched-off canvas takes its graphics out of drawing and hits.
    EXPECT_EQ(HitName({110, 190}), "Covering");
    high->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitName({110, 190}), "");
}

TEST_F(RaycastTest, CanvasGroupsAndInvisibleTargets) {
    PlaceImage("Back", canvas_, 0, 0, 400, 800);
    GameObject* panel = Place("Panel", canvas_, 0, 0, 400, 400);
    Image* outside = panel->AddComponent<Image>();
    outside->SetColor(Color::Clear());  // an invisible area still catches taps
    PlaceImage("Button", panel, 100, 100, 100, 100);
    EXPECT_EQ(HitName({150, 150}), "Button");
    EXPECT_EQ(HitName({50, 50}), "Panel");

    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitName({150, 150}), "Back");
    EXPECT_EQ(HitName({50, 50}), "Back");
    // A child group that ignores its parents is hit again.
    auto* inner = panel->Find("Button")->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitName({150, 150}), "Button");

    group->SetBlocksRaycasts(true);
    outside->SetRaycastTarget(false);
    EXPECT_EQ(HitName({50, 50}), "Back");
    panel->SetActive(false);
    EXPECT_EQ(HitName({150, 150}), "Back");
}

TEST_F(RaycastTest, MasksClipHits) {
    GameObject* viewport = Place("Viewport", canvas_, 0, 0, 200, 200);
    viewport->AddComponent<Mask>();
    PlaceImage("Row", viewport, 0, 150, 200, 100);
    EXPECT_EQ(HitName({100, 180}), "Row");
    EXPECT_EQ(HitName({100, 230}), "");
}

TEST_F(RaycastTest, ShapedMasksClipHitsToTheirOutline) {
    GameObject* avatar = Place("Avatar", canvas_, 0, 0, 100, 100);
    Mask* mask = avatar->AddComponent<Mask>();
    mask->SetShape(Mask::Shape::Circle);
    PlaceImage("Face", avatar, 0, 0, 100, 100);
    EXPECT_EQ(HitName({50, 50}), "Face");
    EXPECT_EQ(HitName({3, 50}), "Face");
    EXPECT_EQ(HitName({8, 8}), "");  // inside the box, outside the circle
    mask->SetShape(Mask::Shape::RoundedRectangle);
    mask->SetCornerRadius(20);
    EXPECT_EQ(HitName({8, 8}), "Face");
    EXPECT_EQ(HitName({2, 2}), "");
}

}  // namespace
}  // namespace Engine
