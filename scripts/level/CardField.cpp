#include "scripts/level/CardField.h"

#include <string>

#include "engine/base/Log.h"
#include "libs/core/Singleton.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/KeyCardBehaviour.h"
#include "scripts/level/LevelGenerator.h"
#include "scripts/level/LockCardBehaviour.h"
#include "scripts/level/ReuseCardBehaviour.h"
#include "scripts/level/ShuffleCardBehaviour.h"
#include "scripts/level/ShuffleController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/ExtraDeckData.h"

namespace Game {

using Scheme::CardLogicType;

template <typename Card>
CardBehaviour* CardField::Make(const CardTemplate& cardTemplate) {
    if (cardTemplate)
        return cardTemplate(Object());
    auto* object = Engine::GameObject::Create("Card", &Object());
    object->Transform().SetPivot({0, 0});
    object->Transform().SetSizeDelta({cellSize, cellSize});
    return object->AddComponent<Card>();
}

CardBehaviour* CardField::SpawnCard(const Scheme::CardData& cardData) {
    auto record = cardData;
    CardBehaviour* card = nullptr;
    switch (record.GetLogicType().first) {
        case CardLogicType::Lock:
            card = Make<LockCardBehaviour>(lockCard);
            break;
        case CardLogicType::Key:
            card = Make<KeyCardBehaviour>(keyCard);
            break;
        case CardLogicType::Reuse:
            card = Make<ReuseCardBehaviour>(reuseCard);
            break;
        case CardLogicType::Shuffler:
            card = Make<ShuffleCardBehaviour>(shuffleCard);
            Core::Singleton<ShuffleController>::Instance().AddShuffleCard(
                static_cast<ShuffleCardBehaviour*>(card));
            break;
        default:
            card = Make<CardBehaviour>(plainCard);
            break;
    }
    card->SetField(this);
    card->SetCard(record, true);
    return card;
}

void CardField::AddCardToField(CardBehaviour* card) {
    CardFieldOf::AddCardToField(card);
    SetKeyLockPairs();
}

void CardField::SetKeyLockPairs() {
    for (CardBehaviour* card : Cards()) {
        auto* lock = dynamic_cast<LockCardBehaviour*>(card);
        if (!lock || lock->SpecialLogicType().first != CardLogicType::Lock)
            continue;
        const auto number = lock->SpecialLogicType().second;
        for (CardBehaviour* other : Cards()) {
            const auto logic = other->SpecialLogicType();
            auto* key = dynamic_cast<KeyCardBehaviour*>(other);
            if (logic.first != CardLogicType::Key || logic.second != number || !key)
                continue;
            lock->SetKeyCard(key);
            key->SetLockCard(lock);
            break;
        }
    }
}

void CardField::ResetInput() {
    if (inputBoard)
        inputBoard->ResetInput();
}

void CardField::FillRandomLetters() {
    LevelGeneratorData parameters;
    parameters.letters = levelData_.GetRandomLettersCount();
    parameters.language = Profile::settings ? Profile::settings->GetLanguage() : std::string("en");
    levelData_ = LevelGenerator::GenerateLevel(*this, parameters).levelData;
    for (CardBehaviour* card : Cards()) {
        const auto* generated = levelData_.GetCardOnSamePosition(card->CardData());
        if (!generated) {
            // The generator placed fewer letters, or two cards share a place.
            Engine::Log::Warning("[CardField] No generated card at " + std::to_string(card->CardData().x) +
                                 "," + std::to_string(card->CardData().y) + "," +
                                 std::to_string(card->CardData().z));
            continue;
        }
        card->SetCard(*generated, false);
    }
}

void CardField::SetDeck(float dealTime, const Engine::Action& afterLoadAction) {
    if (!extraDeck)
        return;
    std::string algorithm = DefaultDeckAlgorithm;
    if (Cfg::extraDeck && Cfg::extraDeck->algorithmSequence)
        algorithm = Cfg::extraDeck->algorithmSequence->GetAlgorithmNameFromLevel(levelData_.level);
    extraDeck->SetDeck(algorithm, levelData_.extraDeckPreset, dealTime, afterLoadAction);
}

void CardField::OnCleared() {
    Core::Singleton<ShuffleController>::Instance().Clear();
}

}  // namespace Game
