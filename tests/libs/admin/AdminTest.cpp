#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/os/Clipboard.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "libs/admin/Admin.h"
#include "libs/admin/AdminCategory.h"
#include "libs/admin/AdminInput.h"
#include "libs/admin/AdminPanel.h"
#include "libs/admin/AdminTextArea.h"
#include "libs/admin/AdminTextAreaPanel.h"
#include "libs/admin/AdminToggle.h"
#include "libs/core/Ticker.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/frame/FrameDriver.h"

namespace VardixGames::Admin {
namespace {

// The console on an empty scene, its two windows registered; factories are lambdas of the test.
class AdminTest : public ::testing::Test {
protected:
    AdminTest() { AdminPanel::Register(); }

    void Open() {
        Admin::Show();
        driver.StepFrame();
    }

    Engine::GameObject* Container() const { return driver.FindAny("AdminPanel/Scroll/Container"); }

    // The list as the player reads it: "[A]" for a category header, its rows' labels after it.
    std::vector<std::string> Listing() const {
        std::vector<std::string> lines;
        Engine::GameObject* list = Container();
        for (int i = 0; list && i < list->ChildCount(); ++i) {
            Engine::GameObject* part = list->Child(i);
            if (auto* category = part->GetComponent<AdminCategory>()) {
                lines.push_back("[" + category->label->GetText() + "]");
                continue;
            }
            for (int j = 0; j < part->ChildCount(); ++j)
                lines.push_back(part->Child(j)->GetComponent<AdminComponent>()->label->GetText());
        }
        return lines;
    }

    AdminCategory* Category(const std::string& name) const {
        return AdminPanel::instance ? AdminPanel::instance->categories.at(name) : nullptr;
    }

    // Opens the category and returns its first row of the type.
    template <typename Row>
    Row* FirstRow(const std::string& category) {
        AdminCategory* header = Category(category);
        if (!header)
            return nullptr;
        if (!header->isOpened)
            header->ExpandContent();
        driver.StepFrame();
        for (int i = 0; i < header->container->ChildCount(); ++i)
            if (auto* row = header->container->Child(i)->GetComponent<Row>())
                return row;
        return nullptr;
    }

    bool uiHooked_ = (TestSupport::UseUiInFrameDriver(), true);
    TestSupport::FrameDriver driver;
};

TEST_F(AdminTest, CategoriesComeInTheOrderOfTheirFirstRowCollapsed) {
    Admin::AddFactory([] {
        Admin::AddAction("A", "a1", [] {});
        Admin::AddToggle(
            "B", "b1", [] {}, [] { return false; });
    });
    Admin::AddFactory([] { Admin::ShowValue("A", "a2", [] { return "2"; }); });
    Open();
    EXPECT_EQ(Listing(), (std::vector<std::string>{"[A]", "a1", "a2", "[B]", "b1"}));
    EXPECT_EQ(driver.Find("AdminButton"), nullptr) << "every category starts collapsed";

    ASSERT_TRUE(driver.Tap("AdminCategory"));
    EXPECT_TRUE(Category("A")->isOpened);
    EXPECT_NE(driver.Find("AdminButton"), nullptr);
    EXPECT_EQ(driver.Find("AdminToggle"), nullptr) << "B stays collapsed";
    ASSERT_TRUE(driver.Tap("AdminCategory"));
    EXPECT_FALSE(Category("A")->isOpened);
    EXPECT_EQ(driver.Find("AdminButton"), nullptr);
}

TEST_F(AdminTest, ARecordWithAnOrderPlacesItsCategory) {
    Admin::AddFactory([] {
        Admin::AddAction("A", "a1", [] {});
        Admin::AddAction("B", "b1", [] {});
        Admin::cheats.push_back(std::make_shared<AdminButtonAction>(
            "First", "f1", [] {}, 0));
        Admin::AddAction("First", "f2", [] {});
    });
    Open();
    EXPECT_EQ(Listing(), (std::vector<std::string>{"[First]", "f1", "f2", "[A]", "a1", "[B]", "b1"}));
}

TEST_F(AdminTest, AFactoryIsKeptOnceAndRunsOncePerOpening) {
    int runs = 0;
    const Engine::Action factory([&runs] {
        ++runs;
        Admin::AddAction("A", "row", [] {});
    });
    Admin::AddFactory(factory);
    Admin::AddFactory(factory);
    Open();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"[A]", "row"}));
    Admin::Hide();
    driver.StepFrame();
    Open();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"[A]", "row"})) << "rows are built anew, not added to";

    Admin::Hide();
    EXPECT_TRUE(Admin::RemoveFactory(factory));
    EXPECT_FALSE(Admin::RemoveFactory(factory));
    driver.StepFrame();
    Open();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(Listing().empty());
}

TEST_F(AdminTest, ShowWhileOpenMakesNoSecondWindowButRunsAPendingOneShotFactory) {
    int oneShots = 0;
    int factoryRuns = 0;
    Open();
    ASSERT_TRUE(Admin::IsOpen());
    Admin::Init([&] {
        ++oneShots;
        Admin::AddFactory([&factoryRuns] { ++factoryRuns; });
    });
    Admin::Show();
    driver.StepFrame();
    EXPECT_EQ(oneShots, 1);
    EXPECT_EQ(factoryRuns, 0) << "registered for the next opening";
    int windows = 0;
    for (Engine::GameObject* root : Engine::Scene::Roots())
        windows += root->GetComponent<AdminPanel>() && !root->IsDestroyed() ? 1 : 0;
    EXPECT_EQ(windows, 1);

    Admin::Toggle();
    EXPECT_FALSE(Admin::IsOpen());
    driver.StepFrame();
    Admin::Toggle();
    driver.StepFrame();
    EXPECT_TRUE(Admin::IsOpen());
    EXPECT_EQ(oneShots, 1) << "forgotten after its run";
    EXPECT_EQ(factoryRuns, 1);
}

TEST_F(AdminTest, AToggleShowsItsStateAndReadsItAgainAfterItsTap) {
    struct Case {
        bool state;
        Engine::Color color;
        float knobX;
    };
    for (const Case& c : {Case{true, {0, 1, 0, 1}, 220}, Case{false, {0.5f, 0.5f, 0.5f, 1}, 50}}) {
        SCOPED_TRACE(c.state);
        bool state = c.state;
        Admin::Reset();
        driver.StepFrame();
        Admin::AddFactory([&state] {
            Admin::AddToggle(
                "T", "switch", [&state] { state = !state; }, [&state] { return state; });
        });
        Open();
        AdminToggle* toggle = FirstRow<AdminToggle>("T");
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->buttonImage->GetColor(), c.color);
        EXPECT_EQ(toggle->toggle->AnchoredPosition().x, c.knobX);

        ASSERT_TRUE(driver.Tap("Switch"));
        EXPECT_EQ(state, !c.state);
        EXPECT_EQ(toggle->toggle->AnchoredPosition().x, c.state ? 50 : 220);
    }
}

TEST_F(AdminTest, TheSaveButtonShowsOnlyWhileTheTextDiffersFromTheValue) {
    std::string value = "12";
    Admin::AddFactory([&value] {
        Admin::AddInput(
            "I", "number", [&value] { return value; },
            [&value](const std::string& text) {
                value = text;
                return true;
            })
            .SetContentType(Engine::InputField::ContentType::IntegerNumber);
    });
    Open();
    AdminInput* input = FirstRow<AdminInput>("I");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->inputField->GetText(), "12");
    EXPECT_EQ(input->inputField->GetContentType(), Engine::InputField::ContentType::IntegerNumber);
    EXPECT_EQ(driver.Find("SaveButton"), nullptr);

    ASSERT_TRUE(driver.Tap("InputField"));
    driver.TypeText("3x");
    driver.StepFrame();
    EXPECT_EQ(input->inputField->GetText(), "123");
    EXPECT_NE(driver.Find("SaveButton"), nullptr);
    driver.PressKey(Engine::KeyCode::Backspace);
    EXPECT_EQ(driver.Find("SaveButton"), nullptr) << "back at the current value";

    driver.TypeText("4");
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap("SaveButton"));
    EXPECT_EQ(value, "124");
    EXPECT_EQ(driver.Find("SaveButton"), nullptr);

    // Return saves as the button does.
    ASSERT_TRUE(driver.Tap("InputField"));
    driver.TypeText("5");
    driver.PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(value, "1245");
}

TEST_F(AdminTest, ARefusedValueGivesWayToTheCurrentOne) {
    struct Case {
        const char* name;
        Setter setter;
        std::string shown;
    };
    const Case cases[] = {
        {"accepts", [](const std::string&) { return true; }, "new"},
        {"refuses", [](const std::string&) { return false; }, "old"},
        {"no setter", {}, "old"},
        {"throws", [](const std::string&) -> bool { throw std::invalid_argument("bad value"); }, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Admin::Reset();
        driver.StepFrame();
        Admin::AddFactory([&c] {
            Admin::AddInput(
                "I", "field", [] { return "old"; }, c.setter);
        });
        Open();
        AdminInput* input = FirstRow<AdminInput>("I");
        ASSERT_NE(input, nullptr);
        TestSupport::LogCapture log;
        input->inputField->SetText("new");
        input->WhenSave();
        EXPECT_EQ(input->inputField->GetText(), c.shown);
        EXPECT_FALSE(input->saveButton->Object().ActiveSelf());
        EXPECT_EQ(log.Contains(Engine::LogLevel::Exception, "[Admin] field failed: bad value"),
                  std::string(c.name) == "throws");
    }
}

TEST_F(AdminTest, AThrowingFactoryIsLoggedAndLeavesTheWindowClosed) {
    bool laterRan = false;
    Admin::AddFactory([] { Admin::AddAction("A", "row", [] {}); });
    Admin::AddFactory([] { throw std::runtime_error("no config"); });
    Admin::AddFactory([&laterRan] { laterRan = true; });
    TestSupport::LogCapture log;
    Open();
    EXPECT_FALSE(Admin::IsOpen());
    EXPECT_EQ(driver.FindAny("AdminPanel"), nullptr);
    EXPECT_FALSE(laterRan);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "[Admin] factory failed: no config"));

    // The one-shot factory fails the same way, and is not run again.
    int oneShotRuns = 0;
    Admin::cheatsFactories.clear();
    Admin::Init([&oneShotRuns] {
        ++oneShotRuns;
        throw std::runtime_error("broken");
    });
    Open();
    Open();
    EXPECT_EQ(oneShotRuns, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "[Admin] cheats factory failed: broken"));
    EXPECT_TRUE(Admin::IsOpen()) << "the second opening had nothing failing";
}

TEST_F(AdminTest, AThrowingRowCallbackIsLoggedAndTheConsoleStaysUsable) {
    int presses = 0;
    Admin::AddFactory([&presses] {
        Admin::AddAction("A", "boom", [&presses] {
            ++presses;
            throw std::out_of_range("index");
        });
    });
    Open();
    FirstRow<AdminComponent>("A");
    TestSupport::LogCapture log;
    ASSERT_TRUE(driver.Tap("Button"));
    ASSERT_TRUE(driver.Tap("Button"));
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 2);
    EXPECT_TRUE(Admin::IsOpen());
}

TEST_F(AdminTest, HideClosesTheWindowOnceAndTellsItsListeners) {
    int hides = 0;
    Admin::onHide.Add([&hides] { ++hides; });
    Admin::Hide();
    EXPECT_EQ(hides, 0) << "nothing to close";
    Open();
    ASSERT_TRUE(driver.Tap("AdminPanel/TopBar/ExitButton"));
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Admin::IsOpen());
    EXPECT_EQ(driver.Find("AdminPanel"), nullptr);
    Admin::Hide();
    EXPECT_EQ(hides, 1);
}

TEST_F(AdminTest, TextWindowsOfferSaveAndPasteOnlyForEditableRows) {
    std::string profile = "{\"a\":1}";
    Admin::AddFactory([&profile] {
        Admin::AddTextArea(
            "T", "editable", [&profile] { return profile; },
            [&profile](const std::string& text) {
                profile = text;
                return true;
            });
        Admin::AddTextArea("T", "read only", [] { return "fixed"; }).NotEditable();
    });
    Open();
    Category("T")->ExpandContent();
    driver.StepFrame();
    Engine::GameObject* rows = Category("T")->container;

    rows->Child(1)->GetComponent<AdminTextArea>()->WhenEdit();
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf("AdminPanel/AdminTextAreaPanel/Window/Header"), "read only");
    EXPECT_EQ(driver.Find("AdminPanel/AdminTextAreaPanel/Window/SaveButton"), nullptr);
    EXPECT_EQ(driver.Find("AdminPanel/AdminTextAreaPanel/Window/PasteButton"), nullptr);
    ASSERT_TRUE(driver.Tap("AdminPanel/AdminTextAreaPanel/Window/CopyButton"));
    EXPECT_EQ(Engine::Clipboard::GetText(), "fixed");
    ASSERT_TRUE(driver.Tap("AdminPanel/AdminTextAreaPanel/Window/CloseButton"));
    EXPECT_EQ(driver.Find("AdminPanel/AdminTextAreaPanel"), nullptr);

    rows->Child(0)->GetComponent<AdminTextArea>()->WhenEdit();
    driver.StepFrame();
    EXPECT_EQ(
        driver.Find("AdminPanel/AdminTextAreaPanel")->GetComponent<AdminTextAreaPanel>()->textArea->GetText(),
        profile);
    Engine::Clipboard::SetText("{\"a\":2}");
    ASSERT_TRUE(driver.Tap("AdminPanel/AdminTextAreaPanel/Window/PasteButton"));
    ASSERT_TRUE(driver.Tap("AdminPanel/AdminTextAreaPanel/Window/SaveButton"));
    EXPECT_EQ(profile, "{\"a\":2}");
    EXPECT_EQ(driver.Find("AdminPanel/AdminTextAreaPanel"), nullptr);
}

TEST_F(AdminTest, ALogWindowIsReadOnlyAndOutlivesTheConsole) {
    Open();
    Admin::ShowLog("line 1\nline 2", "Probabilities");
    AdminPanel::instance->ShowLog("inside");
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf("AdminTextAreaPanel/Window/Header"), "Probabilities");
    EXPECT_EQ(driver.Find("AdminTextAreaPanel/Window/SaveButton"), nullptr);
    EXPECT_EQ(driver.Find("AdminTextAreaPanel/Window/PasteButton"), nullptr);

    Admin::Hide();
    driver.StepFrame();
    Engine::GameObject* left = driver.Find("AdminTextAreaPanel");
    ASSERT_NE(left, nullptr) << "the top-level log window stays";
    EXPECT_EQ(left->GetComponent<AdminTextAreaPanel>()->textArea->GetText(), "line 1\nline 2");
    EXPECT_EQ(driver.TextOf("AdminTextAreaPanel/Window/Header"), "Probabilities")
        << "the console's own log window went with it";
    ASSERT_TRUE(driver.Tap("AdminTextAreaPanel/Window/CloseButton"));
    EXPECT_EQ(driver.Find("AdminTextAreaPanel"), nullptr);
}

TEST_F(AdminTest, AValueFollowsItsGetterEverySecondAndCopies) {
    int coins = 10;
    Admin::AddFactory(
        [&coins] { Admin::ShowValue("V", "coins", [&coins] { return std::to_string(coins); }); });
    Open();
    FirstRow<AdminComponent>("V");
    EXPECT_EQ(driver.TextOf("Value"), "10");
    coins = 11;
    Core::Ticker::TickSecond();
    EXPECT_EQ(driver.TextOf("Value"), "11");
    ASSERT_TRUE(driver.Tap("CopyButton"));
    EXPECT_EQ(Engine::Clipboard::GetText(), "11");

    Admin::Hide();
    driver.StepFrame();
    EXPECT_FALSE(Core::Ticker::onEverySecond.HasListeners()) << "a closed console reads nothing";
}

TEST_F(AdminTest, WithoutItsWindowResourceTheConsoleStaysClosed) {
    Engine::Resources::Reset();
    bool ran = false;
    Admin::AddFactory([&ran] { ran = true; });
    TestSupport::LogCapture log;
    Open();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(Admin::IsOpen());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Resource AdminPanel not found!"));
}

}  // namespace
}  // namespace VardixGames::Admin
