#pragma once
// The program in level editor mode for tests: the main scene's services on a store of the test's
// own, the editor scene opened in place of the preloader, and the editor's parts by name, with
// taps and drags on the field's cells as a designer makes them.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Vector2.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/ui/level/leveleditor/LevelDebugBehaviour.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"

namespace TestSupport {

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture();

    FrameDriver& Driver() { return game.Driver(); }
    // Frames until the editor scene's controller has started; false when it never did.
    bool StepUntilEditorOpen(int maxFrames = 600);
    Game::EditorCardField& Field();
    Game::LevelDebugBehaviour& Debug();

    // Types the text into the level input and submits it with Return.
    void EnterLevel(const std::string& text);
    std::string LevelInputText();
    // The field's card at that cell and layer; null when there is none.
    Game::EditorCardBehaviour* CardAt(int x, int y, int z = 0);
    // On screen: the centre of a card lying at that cell, and of a card's current place.
    Engine::Vector2 CellCentre(int x, int y);
    static Engine::Vector2 CentreOf(const Game::EditorCardBehaviour& card);
    void TapCard(const Game::EditorCardBehaviour& card);
    void ShiftTapCard(const Game::EditorCardBehaviour& card);
    void DragCard(const Game::EditorCardBehaviour& card, Engine::Vector2 to);

    TestFolder folder;
    GameFixture game;
};

}  // namespace TestSupport
