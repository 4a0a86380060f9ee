#pragma once
// The rules every card shares, whatever its class T: its record, its place on the field and its
// edges in the field's covering graph. A card lies open exactly while nothing covers it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "libs/core/Signal.h"
#include "scripts/level/AnimatedCard.h"
#include "scripts/level/CardOverlaps.h"
#include "scripts/level/GridPoint.h"
#include "scripts/level/ICardField.h"
#include "scripts/scheme/CardData.h"

namespace Game {

template <typename T>
class CardBehaviourOf : public AnimatedCard {
public:
    // Fired when the card comes back from the input board.
    VardixGames::Core::Signal<> OnCardReturn;
    bool IsEnableInput = true;
    std::int32_t scoreMultiplier = 1;

    void SetField(ICardField<T>* field) { field_ = field; }
    ICardField<T>* Field() const { return field_; }

    const Scheme::CardData& CardData() const { return cardData_; }
    Scheme::CardData& CardData() { return cardData_; }
    Scheme::CardData::Logic SpecialLogicType() { return cardData_.GetLogicType(); }
    const std::vector<T*>& CoveredCards() const { return coveredCards_; }
    const std::vector<T*>& CoveringCards() const { return coveringCards_; }

    virtual bool Covered() const { return !coveringCards_.empty(); }
    virtual bool IsCardLogicActive() const { return !Covered(); }
    bool IsCardActive() const { return IsCardLogicActive() && !IsPlayingAnimation(); }
    float CellSize() const { return field_ ? field_->CellSize() : 0.0f; }
    Engine::Vector2 GetFieldPosition() const {
        return {static_cast<float>(cardData_.x) * CellSize(), static_cast<float>(cardData_.y) * CellSize()};
    }

    virtual void SetCard(const Scheme::CardData& data, bool changeState) {
        cardData_ = data;
        UpdateUI();
        UpdateCardLayer(0);
        if (changeState)
            ChangeState(false);
    }

    // The letter and its score; the views draw them.
    virtual void UpdateUI() {}
    // The card's own sorting order on the field: its layer, or `customOrder` when not 0.
    virtual void UpdateCardLayer(std::int32_t customOrder) { (void)customOrder; }

    // The grid cell under the card, ties to even.
    GridPoint GetCoordinates() const {
        const auto position = Transform().AnchoredPosition();
        return {static_cast<std::int32_t>(std::nearbyint(position.x / CellSize())),
                static_cast<std::int32_t>(std::nearbyint(position.y / CellSize()))};
    }

    virtual void UpdateCardPosition(bool updateFieldCards) {
        auto& rt = Transform();
        if (field_ && FieldObject() && Object().Parent() != FieldObject())
            Object().SetParent(FieldObject(), false);
        rt.SetAnchors({0, 0}, {0, 0});
        UpdateCardLayer(0);
        rt.SetAnchoredPosition(GetFieldPosition());
        if (updateFieldCards && field_)
            field_->UpdateCoveredCards(Self());
    }

    // Exact and asymmetric (see CardOverlaps); the other card's place is taken into this card's
    // parent space when the two have different parents.
    bool CardOverlaps(const T& other) const {
        if (&other == this)
            return false;
        const auto& rt = Transform();
        const auto& otherRt = other.Transform();
        auto otherPosition = otherRt.LocalPosition();
        if (otherRt.Parent() != rt.Parent() && rt.Parent())
            otherPosition = rt.Parent()->InverseTransformPoint(otherRt.Position());
        const auto position = rt.LocalPosition();
        return CardOverlaps::Test({position.x, position.y}, rt.Size(), {otherPosition.x, otherPosition.y},
                                  otherRt.Size());
    }

    // This card lies on `card`.
    void CoverCard(T& card) {
        AddUnique(coveredCards_, &card);
        AddUnique(card.coveringCards_, &Self());
        if (card.coveringCards_.size() == 1)
            card.ChangeState(true);
    }

    void UncoverCard(T& card) {
        Erase(coveredCards_, &card);
        Erase(card.coveringCards_, &Self());
        if (card.coveringCards_.empty())
            card.ChangeState(true);
    }

    // Releases every edge; neighbours left without cover open.
    void UncoverCards() {
        for (T* card : std::vector<T*>(coveredCards_))
            UncoverCard(*card);
        for (T* card : std::vector<T*>(coveringCards_))
            card->UncoverCard(Self());
    }

    virtual void ChangeState(bool animate) { SetOpened(!Covered(), animate, 0.0f); }

    // Out of its layer and the field's lists; the neighbours forget it without flipping.
    virtual void RemoveFromField() {
        if (!field_)
            return;
        auto& layers = field_->CardLayers();
        if (layers.contains(cardData_.z))
            Erase(layers[cardData_.z], &Self());
        for (T* card : coveredCards_)
            Erase(card->coveringCards_, &Self());
        for (T* card : coveringCards_)
            Erase(card->coveredCards_, &Self());
        Erase(field_->Cards(), &Self());
    }

    virtual void RemoveCard() {
        RemoveFromField();
        Engine::Scene::Destroy(&Object());
    }

protected:
    T& Self() { return static_cast<T&>(*this); }
    virtual Engine::GameObject* FieldObject() const = 0;

    Scheme::CardData cardData_;

private:
    static void AddUnique(std::vector<T*>& cards, T* card) {
        if (std::find(cards.begin(), cards.end(), card) == cards.end())
            cards.push_back(card);
    }
    static void Erase(std::vector<T*>& cards, T* card) { std::erase(cards, card); }

    ICardField<T>* field_ = nullptr;
    std::vector<T*> coveredCards_;
    std::vector<T*> coveringCards_;
};

}  // namespace Game
