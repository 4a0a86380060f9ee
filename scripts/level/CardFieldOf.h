#pragma once
// The cards of the running level sorted into layers, and the covering graph between them: which
// card lies on which. T is the card class. Layers keep the order of their first use and stay,
// possibly empty, until the field is cleared; `Cards` keeps the order of adding.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Weak.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Signal.h"
#include "scripts/level/GridPoint.h"
#include "scripts/level/ICardField.h"
#include "scripts/scheme/LevelData.h"

namespace Game {

template <typename T>
class CardFieldOf : public Engine::Component, public ICardField<T> {
public:
    using Layers = typename ICardField<T>::Layers;

    static constexpr float DealIndexSeconds = 0.04f;
    static constexpr float DealLayerSeconds = 0.08f;

    float cellSize = 100.0f;
    Engine::Vector2 tileSize{100.0f, 100.0f};
    GridPoint filedSize{5, 7};
    // Where the dealt cards fly in from; the field itself when none is set.
    Engine::Weak<Engine::GameObject> dealStartPoint;

    VardixGames::Core::Signal<> OnCardAdded;
    VardixGames::Core::Signal<> OnCardRemoved;
    VardixGames::Core::Signal<> OnCardUpdate;

    bool IsLoadedLevel() const { return isLoadedLevel_; }
    bool AnyCardsLeft() const { return LeftCardsCount() > 0; }
    std::int32_t LeftCardsCount() const {
        std::int32_t count = 0;
        for (const auto& layer : cardLayers_)
            count += static_cast<std::int32_t>(layer.second.size());
        return count;
    }
    const Scheme::LevelData& LevelData() const { return levelData_; }
    Layers& CardLayers() override { return cardLayers_; }
    const Layers& CardLayers() const { return cardLayers_; }
    std::vector<T*>& Cards() override { return cards_; }
    const std::vector<T*>& Cards() const { return cards_; }
    float CellSize() const override { return cellSize; }

    // The delay of the card at `index` of `Cards` lying on `layer`.
    static float DealDelay(std::size_t index, std::int32_t layer) {
        return static_cast<float>(index) * DealIndexSeconds + static_cast<float>(layer) * DealLayerSeconds;
    }

    void Initialize() override {
        Transform().SetSizeDelta(
            {tileSize.x * static_cast<float>(filedSize.x), tileSize.y * static_cast<float>(filedSize.y)});
        ClearField();
    }

    // Puts a level on the field and deals it; `afterLoadAction` runs once the deal and the deck are
    // ready. Answers the highest layer (0 for an empty level).
    virtual std::int32_t LoadLevel(const Scheme::LevelData& data, const Engine::Action& afterLoadAction) {
        levelData_ = data;
        isLoadedLevel_ = false;
        ResetInput();
        std::int32_t topLayer = 0;
        ClearField();
        if (data.cards) {
            for (const auto& record : *data.cards) {
                AddCardToField(this->SpawnCard(record));
                topLayer = std::max(topLayer, record.z);
            }
        }
        if (data.GetRandomLettersCount() > 0)
            FillRandomLetters();
        const float dealTime = Deal();
        SetDeck(dealTime, afterLoadAction);
        Engine::Action loaded = Engine::Action::Bind(this, &CardFieldOf::SetLoaded);
        VardixGames::Core::DelayedCall::Once(loaded, Engine::TimeSpan::FromSeconds(dealTime));
        return topLayer;
    }

    void ClearField() override {
        for (auto& layer : cardLayers_)
            for (T* card : layer.second)
                Engine::Scene::Destroy(&card->Object());
        cardLayers_.clear();
        cards_.clear();
        OnCleared();
    }

    void AddCardToField(T* card) override {
        if (!card)
            return;
        const std::int32_t z = card->CardData().z;
        cardLayers_[z].push_back(card);
        cards_.push_back(card);
        card->UpdateCardPosition(true);
        OnCardAdded.Fire();
    }

    // For good (the hammer).
    void RemoveCardFromField(T& card) {
        card.UncoverCards();
        card.RemoveCard();
        OnCardRemoved.Fire();
    }

    void UpdateCoveredCards(T& movedCard) override {
        if (cardLayers_.size() <= 1)
            return;
        for (T* card : std::vector<T*>(movedCard.CoveredCards()))
            if (!card->CardOverlaps(movedCard))
                movedCard.UncoverCard(*card);
        for (T* card : std::vector<T*>(movedCard.CoveringCards()))
            if (!movedCard.CardOverlaps(*card))
                card->UncoverCard(movedCard);
        const std::int32_t z = movedCard.CardData().z;
        for (auto& [layer, cards] : cardLayers_) {
            if (layer == z)
                continue;
            for (T* card : cards) {
                if (!movedCard.CardOverlaps(*card))
                    continue;
                if (z < layer)
                    card->CoverCard(movedCard);
                else
                    movedCard.CoverCard(*card);
            }
        }
        OnCardUpdate.Fire();
    }

    // The letters of the open cards that are not on the input board, layer by layer.
    std::u16string GetAvailableLetters() const {
        std::u16string letters;
        for (const auto& layer : cardLayers_)
            for (T* card : layer.second)
                if (card->IsCardActive() && !IsOnInputBoard(*card))
                    letters.push_back(card->CardData().letter);
        return letters;
    }

protected:
    // The input board empties for the new level.
    virtual void ResetInput() {}
    // The cards with "*" take the letters the generator chose.
    virtual void FillRandomLetters() {}
    virtual void SetDeck(float dealTime, const Engine::Action& afterLoadAction) {
        (void)dealTime, (void)afterLoadAction;
    }
    virtual bool IsOnInputBoard(const T& card) const {
        (void)card;
        return false;
    }
    virtual void OnCleared() {}

    // Deals every card onto the field; answers the deal time, the largest delay.
    float Deal() {
        const auto from = dealStartPoint ? dealStartPoint->Transform().Position() : Transform().Position();
        float dealTime = 0.0f;
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            const float delay = DealDelay(i, cards_[i]->CardData().z);
            cards_[i]->DealAnimation({from.x, from.y}, delay);
            dealTime = std::max(dealTime, delay);
        }
        return dealTime;
    }

    Scheme::LevelData levelData_;

private:
    void SetLoaded() { isLoadedLevel_ = true; }

    Layers cardLayers_;
    std::vector<T*> cards_;
    bool isLoadedLevel_ = false;
};

}  // namespace Game
