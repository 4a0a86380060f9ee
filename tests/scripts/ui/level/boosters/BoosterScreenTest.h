#pragma once
// The real level screen on the shell for the booster and hint tests: a fixture level played
// through LevelController with a short alphabet and word list, recording sounds, the bank and
// the other panels as recording stand-ins, and helpers to tap cards and buttons as a player.

#include <cstdint>
#include <string>
#include <vector>

#include "libs/core/Stats.h"
#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/stats/UseBoosterEvent.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "tests/scripts/level/LevelsTest.h"

namespace Game::Testing {

class BoosterScreenTest : public LevelsTest {
protected:
    BoosterScreenTest();
    ~BoosterScreenTest() override;

    // The level screen's path prefix.
    static std::string OnScreen(const std::string& path);
    // Plays the level (number, cards, the deck's first letters) and waits for the deal.
    void Play(std::int32_t number, const std::vector<Scheme::CardData>& cards,
              const std::string& deckLetters = {});
    // Leaves the level and closes its screen, for a case that plays another.
    void EndLevel();
    void SetStock(const std::string& item, std::int32_t count);
    static std::int32_t Stock(const std::string& item);

    CardField& Field() const { return *LevelPanel::instance->field; }
    InputBoardBehaviour& Board() const { return *LevelPanel::instance->inputBoard; }
    BoostersBehaviour& Boosters() const { return *LevelPanel::instance->boosters; }
    CardBehaviour& CardOf(char16_t letter) const;
    // At the card's lower part, which a card above it leaves free.
    void TapCard(char16_t letter);
    void TapCard(CardBehaviour& card);
    bool TapButton(const std::string& path);
    // Through the booster's button and the popup's use button, as a player does.
    void Use(const std::string& id);
    static std::size_t Plays(const std::string& clip);
    static std::size_t Shows(const Tav::Panel& panel);

    std::vector<UseBoosterEvent> events;
    int winPanels = 0;
};

}  // namespace Game::Testing
