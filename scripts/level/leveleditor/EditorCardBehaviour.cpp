/*
 * Turns clicks and drags on an editor card into changes of its record and of the field's level
 * record. OnDrag feeds MoveCard, which moves the card anywhere allowed but updates
 * `currentCoordinates` only where it overlaps nothing; OnEndDrag hands that last free cell to
 * UpdateCardData, which moves, adds or removes the card and leads to the field's StoreCards. The
 * selection and the card being edited belong to the field and are shared by its cards, so the
 * pointer handlers do nothing without an EditorCardField.
 */
#include "scripts/level/leveleditor/EditorCardBehaviour.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/base/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/scheme/AlphabetData.h"

namespace Game {

namespace {

const Engine::Color kSelected{0.7f, 1.0f, 0.7f, 1.0f};
const Engine::Color kCovered{1.0f, 0.7f, 0.7f, 1.0f};
constexpr float kDimmed = 0.3f;

// From a card's centre to the point its local position stands for: with pivot (0, 0) and size 100
// by 100 it is (-50, -50), so a centre at (150, 20) means a local position of (100, -30).
Engine::Vector2 PivotOffset(const Engine::RectTransform& rt) {
    const Engine::Vector2 size = rt.Size();
    return {(rt.Pivot().x - 0.5f) * size.x, (rt.Pivot().y - 0.5f) * size.y};
}

}  // namespace

EditorCardField* EditorCardBehaviour::EditorField() const {
    return dynamic_cast<EditorCardField*>(Field());
}

Engine::GameObject* EditorCardBehaviour::FieldObject() const {
    EditorCardField* field = EditorField();
    return field ? &field->Object() : nullptr;
}

// Having a field is not enough: SpawnCard sets the field on a card that still waits to be placed,
// so the field's own list is searched.
bool EditorCardBehaviour::IsCardOnField() const {
    EditorCardField* field = EditorField();
    if (!field)
        return false;
    const auto& cards = field->Cards();
    return std::find(cards.begin(), cards.end(), this) != cards.end();
}

std::vector<EditorCardBehaviour*>* EditorCardBehaviour::CardLayer() const {
    EditorCardField* field = EditorField();
    return field ? field->GetCardLayer(*this) : nullptr;
}

void EditorCardBehaviour::UpdateUI() {
    const char16_t letter = cardData_.letter;
    if (letterText)
        letterText->SetText(Engine::Utf8::FromUtf16(std::u16string(1, letter)));
    if (scoreText)
        scoreText->SetText(std::to_string(Cfg::alphabet ? Cfg::alphabet->GetLetterScore(letter) : 0));
    UpdateSpecialState();
}

void EditorCardBehaviour::UpdateSpecialState() {
    if (special)
        special->SetText(cardData_.special ? "[" + *cardData_.special + "]" : "");
}

void EditorCardBehaviour::ChangeState(bool /*animate*/) {
    EditorCardField* field = EditorField();
    Engine::Color color = Engine::Color::White();
    // Selection is tested first, so a card both picked and covered shows as picked.
    if (field && field->Selection().Contains(this))
        color = kSelected;
    else if (Covered())
        color = kCovered;
    if (tint)
        tint->SetColor(color);
}

void EditorCardBehaviour::ChangeLayerState(bool isCurrentLayer) {
    if (!raycaster)
        return;
    raycaster->SetAlpha(isCurrentLayer ? 1.0f : kDimmed);
    // With raycasts off, a dimmed card lets the pointer through to the current layer's cards.
    raycaster->SetBlocksRaycasts(isCurrentLayer);
}

void EditorCardBehaviour::SetOutline(bool value) {
    if (outline)
        outline->SetActive(value);
}

void EditorCardBehaviour::SetSpecial(const VardixGames::Json::NullableString& code) {
    // A fresh record, so the kind is worked out from the new code.
    Scheme::CardData record;
    // Only these fields survive a change of code; a field added to CardData falls back to its
    // default here unless it is copied too.
    record.x = cardData_.x;
    record.y = cardData_.y;
    record.z = cardData_.z;
    record.letter = cardData_.letter;
    record.special = code;
    cardData_ = record;
    UpdateSpecialState();
    if (EditorCardField* field = EditorField())
        field->StoreCards();
}

void EditorCardBehaviour::RemoveCard() {
    EditorCardField* field = EditorField();
    // Selection and field let go of the card first, so neither keeps a pointer to a card that is
    // gone; clearing the spawned card also hides the special bar.
    if (field) {
        field->Selection().RemoveCard(*this);
        if (field->SpawnedCard() == this)
            field->SetSpawnedCard(nullptr);
    }
    UncoverCards();
    CardBehaviourOf::RemoveCard();
    // StoreCards rebuilds the record from the layers, so it has to come after the base class has
    // removed the card. `field` was fetched at the top, so nothing is asked of the card from here
    // on.
    if (field) {
        field->StoreCards();
        field->OnCardRemoved.Fire();
    }
}

void EditorCardBehaviour::OnPointerClick(Engine::PointerEventData& /*data*/) {
    EditorCardField* field = EditorField();
    if (!field)
        return;
    // A Shift click changes only the group and the tint; the card being edited stays as it was.
    if (Engine::Input::GetKey(Engine::KeyCode::LeftShift)) {
        field->Selection().Toggle(*this);
        ChangeState(false);
        return;
    }
    if (EditorCardBehaviour* previous = field->SpawnedCard(); previous && previous != this)
        previous->SetOutline(false);
    field->SetSpawnedCard(this);
    SetOutline(true);
}

// Empty because OnDrag sets up the group itself on its first call.
void EditorCardBehaviour::OnBeginDrag(Engine::PointerEventData& /*data*/) {}

void EditorCardBehaviour::OnDrag(Engine::PointerEventData& data) {
    EditorCardField* field = EditorField();
    if (!field)
        return;
    // The group has to be set up before MoveCard shifts this card: SetMovingCard notes the start
    // position and bounds that GetBoarderRect then uses to keep the whole group inside.
    CardsSelection& selection = field->Selection();
    if (selection.Contains(this) && !selection.movingCard)
        selection.SetMovingCard(*this);
    if (std::optional<Engine::Vector2> point = field->Transform().ScreenPointToLocal(data.position))
        MoveCard(point->x, point->y);
}

void EditorCardBehaviour::MoveCard(float x, float y) {
    EditorCardField* field = EditorField();
    if (!field)
        return;
    bool overTrash = false;
    // Corners 0 and 2 are opposite ones, taken as the low and high ends in the field's space. The
    // test is half-open: a centre on the low edge counts as over the trash, one on the high edge
    // does not.
    if (Engine::RectTransform* trash = field->trashRt.Get()) {
        const auto corners = trash->WorldCorners();
        const Engine::Vector3 low = field->Transform().InverseTransformPoint({corners[0].x, corners[0].y, 0});
        const Engine::Vector3 high =
            field->Transform().InverseTransformPoint({corners[2].x, corners[2].y, 0});
        overTrash = low.x <= x && x < high.x && low.y <= y && y < high.y;
    }
    // Written anew at every step, so dragging off the trash again cancels the removal; OnEndDrag
    // reads the last value.
    removedFlag = overTrash;
    if (!overTrash) {
        const auto [low, high] = field->GetBoarderRect(*this);
        // The inner max keeps std::clamp's bounds in order when the card or group is larger than
        // the field; the card is then held at `low`. With bounds of -150 and 150, a pointer at 170
        // gives 150.
        x = std::clamp(x, low.x, std::max(low.x, high.x));
        y = std::clamp(y, low.y, std::max(low.y, high.y));
    }
    auto& rt = Transform();
    const Engine::Vector2 offset = PivotOffset(rt);
    rt.SetLocalPosition({x + offset.x, y + offset.y, 0});
    // The card has already moved on screen; returning here only leaves `currentCoordinates` at the
    // last free cell, which is where it goes when let go.
    if (std::vector<EditorCardBehaviour*>* layer = CardLayer()) {
        for (const EditorCardBehaviour* other : *layer)
            if (CardOverlaps(*other))
                return;
    }
    UpdateCurrentCoordinates();
}

void EditorCardBehaviour::UpdateCurrentCoordinates() {
    currentCoordinates = GetCoordinates();
}

void EditorCardBehaviour::OnEndDrag(Engine::PointerEventData& /*data*/) {
    EditorCardField* field = EditorField();
    if (!field)
        return;
    CardsSelection& selection = field->Selection();
    if (selection.movingCard == this) {
        // A group that can't land goes back as a whole, since the others are still children of
        // this card. The cell is read again because it followed the drag.
        if (!selection.CanDropHere()) {
            Transform().SetLocalPosition({selection.startPosition.x, selection.startPosition.y, 0});
            UpdateCurrentCoordinates();
        }
        selection.UnsetMovingCard();
    }
    // Taken before UpdateCardData, which on removal takes this card out of the selection; walking
    // `selection.Set` itself would then mean looping over a list that RemoveCard changes.
    const bool remove = removedFlag;
    const bool grouped = selection.Contains(this);
    const std::vector<EditorCardBehaviour*> others = selection.Set;
    UpdateCardData(remove);
    if (!grouped)
        return;
    for (EditorCardBehaviour* card : others) {
        if (card == this)
            continue;
        // The others rode along as children and MoveCard never ran for them, so their cells are
        // still those from before the drag.
        card->UpdateCurrentCoordinates();
        card->UpdateCardData(remove);
    }
}

void EditorCardBehaviour::UpdateCardData(bool remove) {
    EditorCardField* field = EditorField();
    if (!field)
        return;
    // The record takes the cell first, because StoreCards and AddCardToField below work from the
    // record.
    cardData_.x = currentCoordinates.x;
    cardData_.y = currentCoordinates.y;
    if (remove) {
        // A new card never enters the field on its way to the trash.
        RemoveCard();
        return;
    }
    if (IsCardOnField()) {
        UpdateCardPosition(true);
        field->StoreCards();
    } else {
        // The layer is the one current at the drop, and is set before AddCardToField, which
        // compares it with the current layer to decide whether the card is dimmed.
        cardData_.z = field->CurrentLayer();
        field->AddCardToField(this);
    }
}

}  // namespace Game
