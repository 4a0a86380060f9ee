/*
 * Works the admin console through the frame driver's pointer and keyboard, on the scene as it
 * stands at each call. Categories and rows are looked up anew under the panel's scroll container
 * and matched by their label's exact text, so no result is kept between calls. Taps on them go
 * through TapObject, which first scrolls the target into view. The tapping and typing methods
 * record a test failure when their target is missing, while the reading ones quietly give null or
 * an empty result.
 */
#include "tests/scripts/debug/ConsoleDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "libs/admin/Admin.h"
#include "libs/admin/AdminCategory.h"
#include "libs/admin/AdminComponent.h"
#include "libs/admin/AdminValue.h"
#include "libs/lang/LangText.h"
#include "scripts/ui/level/LevelPanel.h"

namespace Game::Testing {

using VardixGames::Admin::Admin;

namespace {

// The screen rectangle's lower and upper edge.
std::pair<float, float> VerticalSpan(const Engine::GameObject& object) {
    const auto corners = object.Transform().WorldCorners();
    return {corners[0].y, corners[2].y};
}

}  // namespace

bool ConsoleDriver::IsOpen() const {
    return Admin::IsOpen();
}

void ConsoleDriver::HoldLevelNumber() {
    // A failed ASSERT leaves only this method: the calling test runs on unless it checks for the
    // failure itself.
    ASSERT_NE(LevelPanel::instance, nullptr);
    ASSERT_TRUE(LevelPanel::instance->levelText);
    const Engine::Vector2 centre =
        TestSupport::FrameDriver::ScreenCentreOf(LevelPanel::instance->levelText->Object());
    driver_.PointerMove(centre);
    driver_.PointerDown(centre);
    // The press has to outlast the panel's own hold time: with adminHoldTime at 3 s the pointer
    // stays down for 3.2 s.
    driver_.StepSeconds(LevelPanel::instance->adminHoldTime.TotalSeconds() + 0.2);
    driver_.PointerUp(centre);
    driver_.StepFrames(2);
}

void ConsoleDriver::CloseLogPopups() {
    // The first popup is tapped each time round, and the loop relies on that tap removing it. The
    // frames stepped after the tap let the removal happen before the children are counted again.
    while (Engine::GameObject* root = driver_.Find("Logs/DebugLoggerContainer/Root")) {
        if (root->ChildCount() == 0)
            return;
        driver_.TapAt(TestSupport::FrameDriver::ScreenCentreOf(*root->Child(0)));
        driver_.StepFrames(2);
    }
}

std::vector<std::string> ConsoleDriver::Categories() const {
    std::vector<std::string> titles;
    if (Engine::GameObject* list = driver_.Find("AdminPanel/Scroll/Container")) {
        for (auto* category : list->GetComponentsInChildren<VardixGames::Admin::AdminCategory>())
            titles.push_back(category->label->GetText());
    }
    return titles;
}

bool ConsoleDriver::ToggleCategory(const std::string& title) {
    Engine::GameObject* list = driver_.Find("AdminPanel/Scroll/Container");
    if (!list) {
        ADD_FAILURE() << "The console is not open";
        return false;
    }
    for (auto* category : list->GetComponentsInChildren<VardixGames::Admin::AdminCategory>()) {
        if (category->label->GetText() == title) {
            // Returns right after the tap, so the collected components are not used once the tap
            // has changed the list.
            TapObject(category->Object());
            return true;
        }
    }
    ADD_FAILURE() << "No category " << title;
    return false;
}

// The first row with this label wins; a later row with the same label cannot be reached. The
// object belongs to the scene, so look it up again after anything that may rebuild the list.
Engine::GameObject* ConsoleDriver::Row(const std::string& label) const {
    Engine::GameObject* list = driver_.Find("AdminPanel/Scroll/Container");
    if (!list)
        return nullptr;
    for (auto* row : list->GetComponentsInChildren<VardixGames::Admin::AdminComponent>()) {
        if (row->label->GetText() == label)
            return &row->Object();
    }
    return nullptr;
}

bool ConsoleDriver::TapRow(const std::string& label) {
    Engine::GameObject* row = Row(label);
    if (!row) {
        ADD_FAILURE() << "No shown row " << label;
        return false;
    }
    // The order decides: a row that has both a "Button" and a "Switch" is tapped on its button.
    for (const char* part : {"Button", "Switch", "EditButton"}) {
        if (Engine::GameObject* target = row->Find(part)) {
            TapObject(*target);
            return true;
        }
    }
    ADD_FAILURE() << "Nothing to tap on row " << label;
    return false;
}

bool ConsoleDriver::Enter(const std::string& label, const std::string& text) {
    Engine::GameObject* row = Row(label);
    if (!row) {
        ADD_FAILURE() << "No shown row " << label;
        return false;
    }
    Engine::GameObject* field = row->Find("InputField");
    TapObject(*field);
    // Taken before the first key press, because the text shrinks during the loop. The size is in
    // bytes, so "12" takes two presses and a single two-byte letter takes two as well.
    const std::size_t shown = field->GetComponent<Engine::InputField>()->GetText().size();
    for (std::size_t i = 0; i < shown; ++i)
        driver_.PressKey(Engine::KeyCode::Backspace);
    driver_.TypeText(text);
    driver_.StepFrame();
    // Read a frame after the typing, so the row can react to the new text first. Without an active
    // save button nothing more is tapped, and the result is still true.
    if (Engine::GameObject* save = row->Find("SaveButton"); save && save->ActiveInHierarchy())
        TapObject(*save);
    driver_.StepFrame();
    return true;
}

std::string ConsoleDriver::InputText(const std::string& label) const {
    Engine::GameObject* row = Row(label);
    return row ? row->Find("InputField")->GetComponent<Engine::InputField>()->GetText() : std::string();
}

std::string ConsoleDriver::Value(const std::string& label) const {
    Engine::GameObject* row = Row(label);
    return row ? row->GetComponent<VardixGames::Admin::AdminValue>()->field->GetText() : std::string();
}

void ConsoleDriver::ScrollIntoView(const Engine::GameObject& object) {
    Engine::GameObject* view = driver_.Find("AdminPanel/Scroll");
    if (!view)
        return;
    for (int attempt = 0; attempt < 20; ++attempt) {
        driver_.StepFrame();
        const auto [viewBottom, viewTop] = VerticalSpan(*view);
        const auto [bottom, top] = VerticalSpan(object);
        // The whole object must fit between the view's edges, so one taller than the view can
        // never pass.
        if (bottom >= viewBottom && top <= viewTop)
            return;
        // Drag the list by the distance between the row and the view's middle, a part at a time.
        const float middle = (viewBottom + viewTop) / 2;
        // With the view's middle at 600 and a row centred on 100, the difference of 500 is cut to
        // 400; the next attempt measures what is left.
        const float distance = std::clamp(middle - (bottom + top) / 2, -400.0f, 400.0f);
        const Engine::Vector2 from = TestSupport::FrameDriver::ScreenCentreOf(*view);
        driver_.Drag(from, {from.x, from.y + distance}, 10);
        driver_.StepFrames(30);
    }
    ADD_FAILURE() << "Could not scroll " << object.Name() << " into view";
}

void ConsoleDriver::TapObject(const Engine::GameObject& object) {
    ScrollIntoView(object);
    // The centre is worked out only after scrolling, which moves the object on the screen.
    driver_.TapAt(TestSupport::FrameDriver::ScreenCentreOf(object));
    driver_.StepFrame();
}

}  // namespace Game::Testing
