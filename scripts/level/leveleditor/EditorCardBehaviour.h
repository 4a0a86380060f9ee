#pragma once
// A card of the level editor: always face up and active, it shows its special code, is dragged
// from cell to cell (only ever resting on a cell free of its own layer's cards), dropped on the
// trash, and joins a group with Shift held for a joint move.

#include <string>
#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/PointerHandlers.h"
#include "libs/json/JsonTypes.h"
#include "scripts/level/CardBehaviourOf.h"
#include "scripts/level/GridPoint.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class EditorCardField;

class EditorCardBehaviour : public CardBehaviourOf<EditorCardBehaviour>,
                            public Engine::IPointerClickHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler {
public:
    // The view's parts; absent on a bare card.
    Engine::Weak<Engine::Text> letterText;
    Engine::Weak<Engine::Text> scoreText;
    Engine::Weak<Engine::Text> special;
    Engine::Weak<Engine::Image> tint;
    Engine::Weak<Engine::GameObject> outline;
    // Opacity and touchability of the card.
    Engine::Weak<Engine::CanvasGroup> raycaster;

    GridPoint currentCoordinates;
    // The pointer is over the trash.
    bool removedFlag = false;

    bool UseAnimation() const override { return false; }
    bool IsCardLogicActive() const override { return true; }
    EditorCardField* EditorField() const;

    bool IsCardOnField() const;
    // The card's layer on the field; null when it has none yet.
    std::vector<EditorCardBehaviour*>* CardLayer() const;

    void UpdateUI() override;
    void UpdateSpecialState();
    // The tint: selected, covered or plain. The card stays face up.
    void ChangeState(bool animate) override;
    // The current layer's cards are opaque and touchable; the others dimmed and untouchable.
    void ChangeLayerState(bool isCurrentLayer);
    void SetOutline(bool value);
    // The record's special code; the card's kind is worked out anew from it.
    void SetSpecial(const VardixGames::Json::NullableString& code);

    // Out of the selection, its neighbours uncovered, then gone.
    void RemoveCard() override;

    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    // The card's centre to a point of the field's space: onto the trash as it is, else kept inside
    // the field; the recorded cell follows only while the card overlaps nothing of its layer.
    void MoveCard(float x, float y);
    void UpdateCurrentCoordinates();
    // The record takes the recorded cell; the card goes there (a new card joins the field on the
    // current layer), or away when `remove`.
    void UpdateCardData(bool remove);

protected:
    Engine::GameObject* FieldObject() const override;
};

}  // namespace Game
