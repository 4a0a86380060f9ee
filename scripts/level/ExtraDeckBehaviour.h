#pragma once
// The extra deck beside the field: a face-down pile whose letters are chosen only when a card is
// opened, and the fan of opened cards whose top card goes to the input board. When the pile runs
// out the player buys more cards or leaves; for coins the open top card goes back on the pile;
// cards left in the pile at the end are worth bonus points.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "libs/core/Signal.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/LetterData.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Scheme {
struct DeckAlgorithmData;
struct ExtraDeckData;
struct LevelData;
}  // namespace Scheme

namespace Game {

class CardField;
class DeckCardBehaviour;
class ExtraGoalBehaviour;

class ExtraDeckBehaviour : public Engine::Component {
public:
    using CardTemplate = std::function<DeckCardBehaviour*(Engine::GameObject& parent)>;

    static constexpr float DealStepSeconds = 0.05f;
    static constexpr float FaceUpSeconds = 0.2f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr const char* NoCardExitSource = "no_card_exit";

    Engine::Weak<Engine::GameObject> activePlaceRt;
    Engine::Weak<Engine::GameObject> deckPlaceRt;
    // Makes one deck card under the given parent; empty makes a bare card of the field's cell.
    CardTemplate cardBehaviour;
    Engine::Weak<Engine::Button> returnButton;
    Engine::Weak<Engine::Text> returnPriceText;
    Engine::Weak<Engine::Button> moreButton;
    Engine::Weak<Engine::Text> moreCountText;
    Engine::Weak<Engine::Button> quitButton;
    Engine::Weak<CardField> field;
    // Without a field: the level the deck is dealt for (the level editor's); the running level
    // when empty.
    Engine::Delegate<const Scheme::LevelData*()> levelSource;
    Engine::Weak<ExtraGoalBehaviour> extraGoal;
    float deckCardOffset = 10.0f;
    float cardOffset = -4.0f;

    // The algorithm the deck took (null when none was found).
    VardixGames::Core::Signal<const Scheme::DeckAlgorithmData*> OnAlgorithmChange;
    // The current card changed by an opening or a return to the pile. Lives for the process;
    // FreshGame resets it.
    static inline auto& OnTopCardChange = *new VardixGames::Core::Signal<>;

    static const Scheme::ExtraDeckData& Data();
    DeckCardBehaviour* CurrentCard() const {
        return uncoveredCards_.empty() ? nullptr : uncoveredCards_.back();
    }
    const std::vector<DeckCardBehaviour*>& UncoveredCards() const { return uncoveredCards_; }
    const std::vector<DeckCardBehaviour*>& CoveredCards() const { return coveredCards_; }
    std::int32_t CoveredCardsCount() const { return static_cast<std::int32_t>(coveredCards_.size()); }
    std::int32_t AdditionalScore() const;
    std::uint32_t CardReturningCounter() const { return cardReturningCounter_; }
    std::uint32_t CardAdditionCounter() const { return cardAdditionCounter_; }
    std::uint32_t CardAdsAdditionCounter() const { return cardAdsAdditionCounter_; }
    const Scheme::DeckAlgorithmData* DeckAlgorithm() const { return deckAlgorithm_; }
    bool IsInPile(const DeckCardBehaviour& card) const;

    // Deals the level's deck `delay` seconds from now and opens its first card after the deal;
    // `callback` runs once then.
    void SetDeck(const std::string& algorithmId, const VardixGames::Json::NullableString& preset, float delay,
                 const Engine::Action& callback);
    void DrawNextCard(float delay);
    void UseTopCard();
    // A deck card comes back from the input board.
    void ReturnCard(DeckCardBehaviour& card);
    // Spends the coins; too few open the bank.
    bool TryBuyForCoins(std::int32_t price, const std::string& source);
    void TryReturnCardToDeck();
    void ReturnCardToDeck();
    // Offers more cards: two options when the ad gives its own amount, else one.
    void TryAddCardsToDeck();
    void AddCardsToDeck(bool forAd, std::int32_t cardAmount);
    void AddCards(std::int32_t amount, float delay);
    void UpdateButtons();
    void UpdateCardPosition(DeckCardBehaviour& card);
    void Clear();
    // The field is empty: the pile's bonus goes to the score and its cards fly to the stars.
    void CompleteLevel();
    // Leaving with an empty pile: the quit panel, then the restart panel.
    void Quit();

    // The statics of a fresh run (tests).
    static void Reset();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<Scheme::LetterData> ChooseLetter();
    std::optional<Scheme::LetterData> DrawLetter(const Scheme::DeckAlgorithmData& algorithm,
                                                 std::u16string_view excluded);
    static std::optional<Scheme::LetterData> AnyAlphabetLetter(std::u16string_view excluded);
    void LogOnce(bool& logged, const std::string& line);
    DeckCardBehaviour* MakeCard();
    void SetCardRecord(DeckCardBehaviour& card, char16_t letter, std::int32_t z);
    Engine::Vector2 DealStart() const;
    void DestroyCards(std::vector<DeckCardBehaviour*>& cards);

    std::vector<DeckCardBehaviour*> uncoveredCards_;
    std::vector<DeckCardBehaviour*> coveredCards_;
    const Scheme::DeckAlgorithmData* deckAlgorithm_ = nullptr;
    std::u16string lettersPreset_;
    std::int32_t amount_ = 0;
    std::uint32_t cardReturningCounter_ = 0;
    std::uint32_t cardAdditionCounter_ = 0;
    std::uint32_t cardAdsAdditionCounter_ = 0;
    bool loggedNoAlgorithm_ = false;
    bool loggedNoLetter_ = false;
    bool loggedNoReturnPrice_ = false;
    bool loggedNoAdditionPrice_ = false;
};

}  // namespace Game
