#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "tests/support/LevelCard.h"
#include "tests/support/editor/EditorFixture.h"

namespace Game {
namespace {

using Testing::Card;

Scheme::LevelData Layered(std::int32_t number = 40) {
    Scheme::LevelData level;
    level.level = number;
    level.cards = std::vector<Scheme::CardData>{Card(0, 0, 0, u'А'), Card(4, 0, 0, u'Б'), Card(1, 1, 1, u'В'),
                                                Card(1, 2, 2, u'Г'), Card(6, 6, 3, u'Д')};
    return level;
}

class EditorCardFieldTest : public TestSupport::EditorFixture {
protected:
    // Opaque and touchable exactly on the current layer.
    void ExpectCurrentLayer(std::int32_t layer) {
        for (EditorCardBehaviour* card : Field().Cards()) {
            const bool current = card->CardData().z == layer;
            EXPECT_FLOAT_EQ(card->raycaster->Alpha(), current ? 1.0f : 0.3f)
                << "layer " << card->CardData().z;
            EXPECT_EQ(card->raycaster->BlocksRaycasts(), current) << "layer " << card->CardData().z;
        }
        EXPECT_EQ(Field().CurrentLayer(), layer);
        EXPECT_EQ(Driver().TextOf("LayerText"), "Layer: " + std::to_string(layer));
    }
};

TEST_F(EditorCardFieldTest, LoadingLeavesTheTopLayerCurrentAndGivesTheLevelBackLayerByLayer) {
    const Scheme::LevelData level = Layered();
    Debug().LoadLevel(level);
    Driver().StepFrame();
    ExpectCurrentLayer(3);
    EXPECT_EQ(Field().GetLevelData(), level);
    EXPECT_EQ(Driver().Find("LevelInput") ? LevelInputText() : "", "40");
}

}  // namespace
}  // namespace Game
