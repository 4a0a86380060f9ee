#pragma once
// Plays the level on the screen as a player would, for the end-to-end tests: it reads the open
// cards and the deck's open card, finds a word for them in the dictionary, taps the cards onto the
// board in the word's order and taps Apply; when no word fits it draws from the deck. It works on
// any shipped level and looks a few words ahead, so it rarely plays itself into a corner.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/frame/FrameDriver.h"

namespace Game {
class CardBehaviour;
class LevelPanel;
}  // namespace Game

namespace TestSupport {

class TestPlayer {
public:
    explicit TestPlayer(FrameDriver& driver) : driver_(driver) {}

    // Fixes the game's random draws, so a booted host deals the same letters on every run: some
    // draws leave a field no word clears. Call it right after the boot; a run that plays other
    // moves before its levels may need other draws.
    static constexpr std::uint32_t UsualDraws = 20261227;
    static void RepeatTheDraws(std::uint32_t draws = UsualDraws);

    // One move: a word applied, or a card drawn. False when neither is possible or the level
    // screen is gone.
    bool PlayMove();
    // Moves until the level screen has no card left on its field; false when the player got stuck
    // first (the words so far tell where).
    bool PlayLevel(int maxMoves = 400);

    const std::vector<std::string>& Words() const { return words_; }
    int Draws() const { return draws_; }

private:
    bool ApplyWord(const std::vector<Game::CardBehaviour*>& cards, const std::string& word);
    bool DrawFromDeck();
    void Tap(const Game::CardBehaviour& card);
    static Engine::Vector2 VisiblePoint(const Engine::GameObject& object);
    // Frames until the board, the flights and the deck's animations have come to rest.
    bool Settle();

    FrameDriver& driver_;
    std::vector<std::string> words_;
    int draws_ = 0;
};

}  // namespace TestSupport
