#pragma once
// The level editor's field: the cards of the level being laid out, in numbered layers of which
// one is current (the others dimmed and untouchable); new cards come from the keyboard, the card
// being edited takes a special kind from the bar of kind buttons, and the field turns back into a
// level record.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Weak.h"
#include "scripts/level/CardFieldOf.h"
#include "scripts/level/leveleditor/CardsSelection.h"
#include "scripts/level/leveleditor/EditorCardBehaviour.h"
#include "scripts/scheme/LetterData.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class CardLogicButtonBehaviour;

class EditorCardField : public CardFieldOf<EditorCardBehaviour> {
public:
    // Makes a card object under the field; the scene sets it, and without it a bare card of two
    // cells is made.
    using CardTemplate = std::function<EditorCardBehaviour*(Engine::GameObject& parent)>;

    CardTemplate cardTemplate;
    // Where a new card waits, in the field's space, until it is dragged onto the field.
    Engine::Vector2 spawnPosition{0, 0};
    Engine::Weak<Engine::RectTransform> trashRt;
    Engine::Weak<Engine::GameObject> specialRt;
    Engine::Weak<CardLogicButtonBehaviour> cardLogicButton;
    Engine::Weak<Engine::Text> layerText;
    Engine::Weak<Engine::Button> upLayerButton;
    Engine::Weak<Engine::Button> downLayerButton;
    Engine::Weak<Engine::Button> clearButton;

    // Fired after the field's level was loaded or cleared.
    VardixGames::Core::Signal<> OnLevelLoaded;

    EditorCardField();

    void Initialize() override;
    // The level on the field as a record: the loaded one (number, words, preset) with the cards
    // on the field, layer by layer. The field keeps it current with every change, so the shared
    // field's LevelData() reads the same.
    Scheme::LevelData GetLevelData() const { return levelData_; }
    // Rewrites the record's cards from the cards on the field.
    void StoreCards();
    // Lays the level out at once, no deal and no deck; the top layer becomes current.
    std::int32_t LoadLevel(const Scheme::LevelData& data,
                           const Engine::Action& afterLoadAction = {}) override;
    void ClearField() override;
    EditorCardBehaviour* SpawnCard(const Scheme::CardData& cardData) override;
    // A new card with that letter on the current layer, waiting to be placed.
    EditorCardBehaviour* SpawnCard(const Scheme::LetterData& letterData);
    void AddCardToField(EditorCardBehaviour* card) override;
    void ChangeLayer(bool upper);
    std::vector<EditorCardBehaviour*>* GetCardLayer(const EditorCardBehaviour& card);
    // Where a card's centre may go in the field's space: the whole card stays inside, and while a
    // group moves, the whole group does.
    std::pair<Engine::Vector2, Engine::Vector2> GetBoarderRect(const EditorCardBehaviour& card) const;

    std::int32_t CurrentLayer() const { return currentLayer_; }
    void SetCurrentLayer(std::int32_t layer);
    EditorCardBehaviour* SpawnedCard() const { return spawnedCard_.Get(); }
    void SetSpawnedCard(EditorCardBehaviour* card);
    CardsSelection& Selection() { return *selection_; }
    const std::vector<CardLogicButtonBehaviour*>& LogicButtons() const { return editorCardLogicButtons_; }

private:
    void SetLayerState(std::int32_t layer, bool isCurrent);
    EditorCardBehaviour* MakeCard();

    std::vector<CardLogicButtonBehaviour*> editorCardLogicButtons_;
    std::int32_t currentLayer_ = 0;
    Engine::Weak<EditorCardBehaviour> spawnedCard_;
    std::unique_ptr<CardsSelection> selection_;
};

}  // namespace Game
