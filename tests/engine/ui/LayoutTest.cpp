#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {

void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

namespace {

class LayoutTest : public UiTestScene {
protected:
    // Children's rectangles relative to the group's top-left corner: x, y down, width, height.
    std::vector<Rect> Placed(GameObject* group) {
        std::vector<Rect> out;
        Rect g = group->Transform().Rect();
        for (GameObject* child : group->Children()) {
            if (!child->ActiveInHierarchy())
                continue;
            Vector3 p = child->Transform().LocalPosition();
            Rect r = child->Transform().Rect();
            out.push_back({p.x + r.x - g.x, g.YMax() - (p.y + r.YMax()), r.width, r.height});
        }
        return out;
    }
    GameObject* Group(float w, float h, int children) {
        GameObject* group = Place("Group", canvas_, 0, 0, w, h);
        for (int i = 0; i < children; ++i) {
            GameObject* child = Place("Item" + std::to_string(i), group, 0, 0, 30, 20);
            child->AddComponent<LayoutElement>()->SetPreferredWidth(30 + 10 * i);
        }
        return group;
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenInARow) {
    struct Case {
        const char* name;
        bool controlWidth, expandWidth;
        TextAnchor alignment;
        std::vector<Rect> expected;
    };
    // Padding 5 left, 5 top; spacing 10; preferred widths 30, 40, 50 (145 in all); group 301 x 100.
    std::vector<Case> cases = {
        {"preferred widths, upper left",
         true,
         false,
         TextAnchor::UpperLeft,
         {{5, 5, 30, 20}, {45, 5, 40, 20}, {95, 5, 50, 20}}},
        {"centred row",
         true,
         false,
         TextAnchor::MiddleCenter,
         {{83, 42.5f, 30, 20}, {123, 42.5f, 40, 20}, {173, 42.5f, 50, 20}}},
        {"spare width shared",
         true,
         true,
         TextAnchor::UpperLeft,
         {{5, 5, 82, 20}, {97, 5, 92, 20}, {199, 5, 102, 20}}},
        {"sizes kept",
         false,
         false,
         TextAnchor::UpperRight,
         {{191, 5, 30, 20}, {231, 5, 30, 20}, {271, 5, 30, 20}}},
    };
    for (const Case& c : cases) {
        GameObject* group = Group(301, 100, 3);
        auto* layout = group->AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding({5, 0, 5, 0});
        layout->SetSpacing(10);
        layout->SetChildControlWidth(c.controlWidth);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(c.expandWidth);
        layout->SetChildForceExpandHeight(false);
        layout->SetChildAlignment(c.alignment);
        LayoutRebuilder::ForceRebuildLayoutImmediate(group->Transform());
        EXPECT_EQ(Placed(group), c.expected) << c.name;
        Scene::Destroy(group);
        Scene::ProcessDestroys();
    }
}

TEST_F(LayoutTest, VerticalGroupSkipsInactiveAndIgnoredChildrenOnTheNextFrame) {
    GameObject* group = Group(100, 300, 3);
    auto* layout = group->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);
    layout->SetSpacing(5);
    UISystem::UpdateLayout();
    EXPECT_EQ(Placed(group), (std::vector<Rect>{{0, 0, 100, 20}, {0, 25, 100, 20}, {0, 50, 100, 20}}));
    group->Find("Item0")->SetActive(false);
    group->Find("Item2")->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    UISystem::UpdateLayout();
    // Item1 moves up to the first row; the ignored Item2 stays where it was.
    EXPECT_EQ(Placed(group), (std::vector<Rect>{{0, 0, 100, 20}, {0, 50, 100, 20}}));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Constraint constraint;
        std::vector<Rect> expected;
    };
    std::vector<Case> cases = {
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Constraint::Flexible,
         {{0, 0, 40, 30}, {50, 0, 40, 30}, {0, 40, 40, 30}}},
        {GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::Constraint::Flexible,
         {{50, 40, 40, 30}, {0, 40, 40, 30}, {50, 0, 40, 30}}},
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Constraint::FixedColumnCount,
         {{0, 0, 40, 30}, {0, 40, 40, 30}, {0, 80, 40, 30}}},
    };
    for (const Case& c : cases) {
        GameObject* group = Group(95, 200, 3);
        auto* grid = group->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({40, 30});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(1);
        LayoutRebuilder::ForceRebuildLayoutImmediate(group->Transform());
        EXPECT_EQ(Placed(group), c.expected) << static_cast<int>(c.corner);
        Scene::Destroy(group);
        Scene::ProcessDestroys();
    }
}

TEST_F(LayoutTest, ContentSizeFitterWrapsItsGroup) {
    GameObject* group = Group(10, 10, 3);
    auto* layout = group->AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding({5, 5, 0, 0});
    layout->SetSpacing(10);
    layout->SetChildForceExpandWidth(false);
    group->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    UISystem::UpdateLayout();
    EXPECT_FLOAT_EQ(group->Transform().Rect().width, 5 + 30 + 10 + 40 + 10 + 50 + 5);
    EXPECT_FALSE(LayoutRebuilder::HasPending());
}

TEST_F(LayoutTest, FitterSizesALabelToItsTextEveryTimeItChanges) {
    GameObject* label = Place("Label", canvas_, 0, 0, 10, 10);
    Text* text = label->AddComponent<Text>();
    text->SetText("Монеты");
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    UISystem::UpdateLayout();
    const Font& font = *text->GetFont();
    EXPECT_FLOAT_EQ(label->Transform().Rect().width, font.TextWidth("Монеты", text->FontSize()));
    EXPECT_FLOAT_EQ(label->Transform().Rect().height, font.Height(text->FontSize()));
    text->SetText("Монеты ×2");
    UISystem::UpdateLayout();
    EXPECT_FLOAT_EQ(label->Transform().Rect().width, font.TextWidth("Монеты ×2", text->FontSize()));
}

TEST_F(LayoutTest, FitterFollowsAnImageChangingToSliced) {
    GameObject* frame = Place("Frame", canvas_, 0, 0, 10, 10);
    Image* image = frame->AddComponent<Image>();
    image->SetSprite(std::make_shared<Sprite>(Texture::Solid(Color32{255, 255, 255, 255}, 64, 32),
                                              SpriteRect{0, 0, 64, 32}, SpriteBorder{6, 0, 10, 0}));
    frame->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    UISystem::UpdateLayout();
    EXPECT_FLOAT_EQ(frame->Transform().Rect().width, 64);
    image->SetType(Image::Type::Sliced);
    UISystem::UpdateLayout();
    EXPECT_FLOAT_EQ(frame->Transform().Rect().width, 6 + 10);
}

}  // namespace
}  // namespace Engine
