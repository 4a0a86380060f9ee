/*
 * Keeps the editor's cards, its current layer and the level record in step. A card passes through
 * two stages: SpawnCard makes it the field's spawned card, and AddCardToField places it in its
 * layer and releases it, so the next SpawnCard makes a fresh one. LoadLevel runs each record
 * through both stages, while a card made from a letter waits at `spawnPosition` until a drag ends.
 * Changes to the cards end in StoreCards, which rebuilds the record's list from the layers.
 */
#include "scripts/level/leveleditor/EditorCardField.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scripts/level/leveleditor/CardLogicButtonBehaviour.h"

namespace Game {

namespace {

using Scheme::CardLogicType;

// Initialize makes one button for each entry, in this order; a kind left out here gets no button.
constexpr CardLogicType kKinds[] = {CardLogicType::Unknown,  CardLogicType::Default,   CardLogicType::Wild,
                                    CardLogicType::Lock,     CardLogicType::Key,       CardLogicType::Reuse,
                                    CardLogicType::Shuffler, CardLogicType::Multiplier};

}  // namespace

// The selection exists from the start, as Selection() and GetBoarderRect dereference it unchecked.
EditorCardField::EditorCardField() : selection_(std::make_unique<CardsSelection>()) {}

void EditorCardField::Initialize() {
    CardFieldOf::Initialize();
    if (upLayerButton)
        upLayerButton->OnClick().AddListener([this] { ChangeLayer(true); });
    if (downLayerButton)
        downLayerButton->OnClick().AddListener([this] { ChangeLayer(false); });
    if (clearButton)
        clearButton->OnClick().AddListener(Engine::Action::Bind(this, &EditorCardField::ClearField));
    // The button in the scene serves only as a pattern: the copies are switched on one by one and
    // the original is hidden once they are made. Each call adds another set, so this is meant to
    // run once.
    if (CardLogicButtonBehaviour* original = cardLogicButton.Get()) {
        Engine::GameObject* bar = original->Object().Parent();
        for (CardLogicType kind : kKinds) {
            auto* copy = Engine::Scene::Instantiate(*original, bar);
            copy->Object().SetActive(true);
            copy->Setup(*this, kind);
            editorCardLogicButtons_.push_back(copy);
        }
        original->Object().SetActive(false);
    }
    SetSpawnedCard(nullptr);
}

std::int32_t EditorCardField::LoadLevel(const Scheme::LevelData& data,
                                        const Engine::Action& afterLoadAction) {
    // `data` must not be the field's own record: ClearField stores an empty card list into
    // `levelData_` before the loop reads `data.cards`.
    levelData_ = data;
    std::int32_t topLayer = 0;
    ClearField();
    if (data.cards) {
        for (const Scheme::CardData& record : *data.cards) {
            AddCardToField(SpawnCard(record));
            topLayer = std::max(topLayer, record.z);
        }
    }
    // ClearField went back to layer 0, so cards above it were added dimmed. Going up one layer at
    // a time lights each and dims the one left: records on layers 0, 2 and 1 give a `topLayer` of
    // 2 and two steps. It has to follow the loop, as ChangeLayer does nothing while there are no
    // layers.
    while (currentLayer_ < topLayer)
        ChangeLayer(true);
    StoreCards();
    OnLevelLoaded.Fire();
    if (afterLoadAction.IsAlive())
        afterLoadAction();
    return topLayer;
}

void EditorCardField::ClearField() {
    // A new selection drops the pointers to cards about to go; a reference from Selection() must
    // not be kept across this call.
    selection_ = std::make_unique<CardsSelection>();
    SetCurrentLayer(0);
    // A card still waiting to be placed goes with the rest.
    if (EditorCardBehaviour* waiting = spawnedCard_.Get(); waiting && !waiting->IsCardOnField())
        Engine::Scene::Destroy(&waiting->Object());
    SetSpawnedCard(nullptr);
    for (CardLogicButtonBehaviour* button : editorCardLogicButtons_)
        button->ResetCount();
    // Runs after the check for a waiting card, because IsCardOnField searches the field's cards
    // and would no longer find a placed one once they are cleared.
    CardFieldOf::ClearField();
    StoreCards();
}

EditorCardBehaviour* EditorCardField::MakeCard() {
    if (cardTemplate)
        return cardTemplate(Object());
    // A bare card has no texts, tint or outline, which is why the card's methods test each part
    // before using it. With a `cellSize` of 50 it measures 100 by 100.
    auto* object = Engine::GameObject::Create("Card", &Object());
    object->Transform().SetPivot({0, 0});
    object->Transform().SetSizeDelta({2 * cellSize, 2 * cellSize});
    return object->AddComponent<EditorCardBehaviour>();
}

EditorCardBehaviour* EditorCardField::SpawnCard(const Scheme::CardData& cardData) {
    EditorCardBehaviour* card = spawnedCard_.Get();
    // The spawned card may also be a placed one picked by a click; that one is only let go. One
    // still waiting is reused with the new record, so spawning twice in a row leaves one waiting
    // card, not two.
    if (card && card->IsCardOnField()) {
        card->SetOutline(false);
        card = nullptr;
    }
    if (!card)
        card = MakeCard();
    card->SetField(this);
    card->SetCard(cardData, true);
    card->Object().SetActive(true);
    SetSpawnedCard(card);
    return card;
}

EditorCardBehaviour* EditorCardField::SpawnCard(const Scheme::LetterData& letterData) {
    Scheme::CardData record;
    record.letter = letterData.letter;
    record.z = currentLayer_;
    EditorCardBehaviour* card = SpawnCard(record);
    // Anchored like the field's cards, so its cell reads the same way while it is dragged in.
    auto& rt = card->Transform();
    rt.SetAnchors({0, 0}, {0, 0});
    const Engine::Vector2 size = rt.Size();
    // Puts the card's centre, not its pivot, on `spawnPosition`: with pivot (0, 0), size 100 by
    // 100 and a spawn point of (200, -300), the position is (150, -350).
    rt.SetLocalPosition({spawnPosition.x + (rt.Pivot().x - 0.5f) * size.x,
                         spawnPosition.y + (rt.Pivot().y - 0.5f) * size.y, 0});
    card->ChangeLayerState(true);
    card->UpdateCurrentCoordinates();
    return card;
}

void EditorCardField::AddCardToField(EditorCardBehaviour* card) {
    if (!card)
        return;
    // The base class places the card first, so the cell read below is that of its final position.
    CardFieldOf::AddCardToField(card);
    card->ChangeLayerState(card->CardData().z == currentLayer_);
    card->UpdateCurrentCoordinates();
    // Placed, the new card is no longer the one being edited.
    if (card == spawnedCard_.Get()) {
        card->SetOutline(false);
        SetSpawnedCard(nullptr);
    }
    StoreCards();
}

void EditorCardField::StoreCards() {
    // Rebuilt whole from the layers, so a card still waiting is not in it. An empty field gives an
    // empty list rather than none.
    std::vector<Scheme::CardData> cards;
    for (const auto& layer : CardLayers())
        for (const EditorCardBehaviour* card : layer.second)
            cards.push_back(card->CardData());
    levelData_.cards = std::move(cards);
}

void EditorCardField::ChangeLayer(bool upper) {
    if (CardLayers().empty())
        return;
    const std::int32_t left = currentLayer_;
    // There is no upper limit: stepping onto a layer without cards is how a new one is started,
    // since a dropped card takes the current layer. Layer 0 is the lowest.
    if (upper) {
        SetCurrentLayer(left + 1);
    } else {
        if (left == 0)
            return;
        SetCurrentLayer(left - 1);
    }
    SetLayerState(currentLayer_, true);
    SetLayerState(left, false);
}

void EditorCardField::SetLayerState(std::int32_t layer, bool isCurrent) {
    // A layer without cards may have no entry, in which case there is nothing to repaint.
    if (std::vector<EditorCardBehaviour*>* cards = CardLayers().find(layer))
        for (EditorCardBehaviour* card : *cards)
            card->ChangeLayerState(isCurrent);
}

std::vector<EditorCardBehaviour*>* EditorCardField::GetCardLayer(const EditorCardBehaviour& card) {
    // Found by the record's `z`, not by membership, so a waiting card is also checked against the
    // cards of the layer its record names.
    return CardLayers().find(card.CardData().z);
}

std::pair<Engine::Vector2, Engine::Vector2> EditorCardField::GetBoarderRect(
    const EditorCardBehaviour& card) const {
    const Engine::Vector2 fieldSize = Transform().Size();
    const Engine::Vector2 cardSize = card.Transform().Size();
    // Measured from the field's centre: a field 1000 wide and a card 100 wide let the card's
    // centre go from -450 to 450.
    const float a = (fieldSize.x - cardSize.x) * 0.5f;
    const float b = (fieldSize.y - cardSize.y) * 0.5f;
    Engine::Vector2 low{-a, -b};
    Engine::Vector2 high{a, b};
    // The bounds shrink by how far the group reaches past the moving card on each side. If it
    // started at x 0 in a group spanning -100 to 200, then -450 to 450 becomes -350 to 250, which
    // puts the outermost cards exactly at the old limits.
    if (selection_->movingCard == &card) {
        const Engine::Vector2 start = selection_->startPosition;
        low = {low.x - (selection_->min.x - start.x), low.y - (selection_->min.y - start.y)};
        high = {high.x - (selection_->max.x - start.x), high.y - (selection_->max.y - start.y)};
    }
    return {low, high};
}

// Sets only the number and its label; dimming and lighting the cards is left to ChangeLayer.
void EditorCardField::SetCurrentLayer(std::int32_t layer) {
    currentLayer_ = layer;
    if (layerText)
        layerText->SetText("Layer: " + std::to_string(layer));
}

// The special bar shows only while there is a card to apply it to. Outlines are not touched here,
// so callers switch them themselves.
void EditorCardField::SetSpawnedCard(EditorCardBehaviour* card) {
    spawnedCard_ = card;
    if (specialRt)
        specialRt->SetActive(card != nullptr);
}

}  // namespace Game
