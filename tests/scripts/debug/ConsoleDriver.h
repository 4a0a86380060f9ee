#pragma once
// Works the admin console as a tester does: opens a category by its title, finds a row by its
// label, scrolls the list until the row is in view, and taps, types and saves there.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game::Testing {

class ConsoleDriver {
public:
    explicit ConsoleDriver(TestSupport::FrameDriver& driver) : driver_(driver) {}

    bool IsOpen() const;
    // Taps away the log keeper's popups, which lie over the top of the screen.
    void CloseLogPopups();
    // Holds the level screen's number past its hold time.
    void HoldLevelNumber();
    // The category headers' titles, top to bottom.
    std::vector<std::string> Categories() const;
    // Taps the category's header; false (and a failure) when there is none.
    bool ToggleCategory(const std::string& title);
    // The shown row with that label in an open category, or null.
    Engine::GameObject* Row(const std::string& label) const;
    // A button row's button, a toggle's switch, a text area's edit button.
    bool TapRow(const std::string& label);
    // Replaces the input's text by typing, then saves it; false when the row is missing.
    bool Enter(const std::string& label, const std::string& text);
    std::string InputText(const std::string& label) const;
    // A value row's shown text.
    std::string Value(const std::string& label) const;

private:
    void ScrollIntoView(const Engine::GameObject& object);
    void TapObject(const Engine::GameObject& object);

    TestSupport::FrameDriver& driver_;
};

}  // namespace Game::Testing
