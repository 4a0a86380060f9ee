#include "tests/support/editor/EditorFixture.h"

#include "engine/app/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "scripts/ui/level/leveleditor/LevelEditorMode.h"

namespace TestSupport {

EditorFixture::EditorFixture() : game(folder.StoreFile()) {
    game.Boot();
    Game::LevelEditorMode::Install();
    EXPECT_TRUE(StepUntilEditorOpen());
}

bool EditorFixture::StepUntilEditorOpen(int maxFrames) {
    // The controller's start runs in the frame after the scene is built.
    const bool open = Driver().StepUntil(
        [] { return Engine::Scene::FindObjectOfType<Game::LevelDebugBehaviour>() != nullptr; }, maxFrames);
    Driver().StepFrames(2);
    return open;
}

Game::EditorCardField& EditorFixture::Field() {
    auto* field = Engine::Scene::FindObjectOfType<Game::EditorCardField>();
    if (!field)
        throw std::runtime_error("no editor field");
    return *field;
}

Game::LevelDebugBehaviour& EditorFixture::Debug() {
    auto* debug = Engine::Scene::FindObjectOfType<Game::LevelDebugBehaviour>();
    if (!debug)
        throw std::runtime_error("no editor scene");
    return *debug;
}

void EditorFixture::EnterLevel(const std::string& text) {
    Driver().Tap("LevelInput");
    auto* input = Driver().Find("LevelInput")->GetComponent<Engine::InputField>();
    for (std::size_t i = input->GetText().size(); i > 0; --i)
        Driver().PressKey(Engine::KeyCode::Backspace);
    Driver().TypeText(text);
    Driver().PressKey(Engine::KeyCode::Return);
}

std::string EditorFixture::LevelInputText() {
    return Driver().Find("LevelInput")->GetComponent<Engine::InputField>()->GetText();
}

Game::EditorCardBehaviour* EditorFixture::CardAt(int x, int y, int z) {
    for (Game::EditorCardBehaviour* card : Field().Cards()) {
        const Scheme::CardData& record = card->CardData();
        if (record.x == x && record.y == y && record.z == z)
            return card;
    }
    return nullptr;
}

Engine::Vector2 EditorFixture::CellCentre(int x, int y) {
    auto& field = Field();
    const float cell = field.cellSize;
    const Engine::Vector2 size = field.Transform().Size();
    // Cards lie with their lower-left corner on the cell, two cells wide.
    const Engine::Vector3 local{static_cast<float>(x) * cell - size.x * 0.5f + cell,
                                static_cast<float>(y) * cell - size.y * 0.5f + cell, 0};
    const Engine::Vector3 world = field.Transform().TransformPoint(local);
    return {world.x, world.y};
}

Engine::Vector2 EditorFixture::CentreOf(const Game::EditorCardBehaviour& card) {
    return FrameDriver::ScreenCentreOf(card.Object());
}

void EditorFixture::TapCard(const Game::EditorCardBehaviour& card) {
    Driver().TapAt(CentreOf(card));
}

void EditorFixture::ShiftTapCard(const Game::EditorCardBehaviour& card) {
    Driver().HoldKey(Engine::KeyCode::LeftShift);
    Driver().TapAt(CentreOf(card));
    Driver().ReleaseKey(Engine::KeyCode::LeftShift);
    Driver().StepFrame();
}

void EditorFixture::DragCard(const Game::EditorCardBehaviour& card, Engine::Vector2 to) {
    Driver().Drag(CentreOf(card), to, 8);
}

}  // namespace TestSupport
