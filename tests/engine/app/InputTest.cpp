#include <gtest/gtest.h>

#include "engine/app/Host.h"
#include "engine/app/Input.h"
#include "tests/support/frame/FrameDriver.h"

using Engine::Input;
using Engine::InputEvent;
using Engine::KeyCode;

namespace {

class InputTest : public testing::Test {
protected:
    TestSupport::FrameDriver frames;
};

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    frames.PointerDown({10, 20});
    frames.PointerUp({12, 20});
    frames.StepFrame();
    EXPECT_TRUE(Input::PointerDownThisFrame());
    EXPECT_TRUE(Input::PointerUpThisFrame());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Engine::Vector2{12, 20}));
    ASSERT_EQ(Input::FrameEvents().size(), 2u);
    EXPECT_EQ(Input::FrameEvents()[0].type, InputEvent::Type::PointerDown);

    frames.StepFrame();  // "this frame" flags last one frame
    EXPECT_FALSE(Input::PointerDownThisFrame());
    EXPECT_FALSE(Input::PointerUpThisFrame());
    EXPECT_TRUE(Input::FrameEvents().empty());
}

TEST_F(InputTest, KeysHeldPressedAndReleased) {
    frames.Backend().Inject(InputEvent::KeyDown(KeyCode::Escape));
    frames.StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    frames.Backend().Inject(InputEvent::KeyDown(KeyCode::Escape));  // key repeat
    frames.StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    frames.Backend().Inject(InputEvent::KeyUp(KeyCode::Escape));
    frames.StepFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::F1));
}

TEST_F(InputTest, InputIsReadyBeforeTheInputPhase) {
    bool sawPress = false;
    Engine::Host::AddPhaseHandler(Engine::FramePhase::Input,
                                  Engine::Action([&sawPress] { sawPress = Input::GetKeyDown(KeyCode::F1); }));
    frames.PressKey(KeyCode::F1);
    frames.StepFrame();
    frames.StepFrame();
    EXPECT_FALSE(sawPress);
    frames.Backend().Inject(InputEvent::KeyDown(KeyCode::F1));
    frames.StepFrame();
    EXPECT_TRUE(sawPress);
}

TEST_F(InputTest, TextTypedCollectsTheFramesText) {
    frames.Backend().Inject(InputEvent::Text("При"));
    frames.Backend().Inject(InputEvent::Text("вет"));
    frames.StepFrame();
    EXPECT_EQ(Input::TextTyped(), "Привет");
    frames.StepFrame();
    EXPECT_EQ(Input::TextTyped(), "");
}

TEST(KeyCodeTest, PrintableCharactersMapToTheirKeys) {
    EXPECT_EQ(Engine::KeyForChar('a'), KeyCode::A);
    EXPECT_EQ(Engine::KeyForChar('Z'), KeyCode::Z);
    EXPECT_EQ(Engine::KeyForChar('5'), static_cast<KeyCode>('5'));
    EXPECT_EQ(Engine::KeyForChar('!'), KeyCode::None);
}

}  // namespace
