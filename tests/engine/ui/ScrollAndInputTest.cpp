#include <gtest/gtest.h>

#include "engine/app/Input.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

using ScrollRectTest = UiTestScene;

TEST_F(ScrollRectTest, NormalizedPositionMapsContentAgainstTheView) {
    GameObject* view = Place("View", canvas_, 0, 0, 100, 200);
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    content->Transform().SetAnchors({0, 1}, {0, 1});
    content->Transform().SetPivot({0, 1});
    content->Transform().SetSizeDelta({300, 1000});
    scroll->SetContent(&content->Transform());
    // Top-left: the view shows the content's top, which is vertical 1 and horizontal 0.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    struct Case {
        Vector2 normalized;
        Vector2 anchored;
    };
    for (Case c : {Case{{0, 0}, {0, 800}}, Case{{1, 0.5f}, {-200, 400}}, Case{{0.5f, 1}, {-100, 0}}}) {
        scroll->SetNormalizedPosition(c.normalized);
        EXPECT_EQ(content->Transform().AnchoredPosition(), c.anchored);
        EXPECT_EQ(scroll->NormalizedPosition(), c.normalized);
    }
    std::vector<Vector2> heard;
    scroll->OnValueChanged().AddListener([&](Vector2 v) { heard.push_back(v); });
    Scene::UpdateComponents();
    heard.clear();
    Scene::UpdateComponents();
    EXPECT_TRUE(heard.empty());
    scroll->SetVerticalNormalizedPosition(0.25f);
    Scene::UpdateComponents();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].y, 0.25f);
}

class InputFieldTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject* object = Place("Name", canvas_, 0, 0, 300, 40);
        object->AddComponent<Image>();
        field_ = object->AddComponent<InputField>();
        Text* label = Place("Label", object, 0, 0, 300, 40)->AddComponent<Text>();
        field_->SetTextComponent(label);
        field_->OnValueChanged().AddListener([this](const std::string& t) { changes_.push_back(t); });
    }
    // One frame's input, as a backend delivers it.
    void Frame(std::vector<InputEvent> events) {
        Input::BeginFrame();
        for (const InputEvent& e : events)
            Input::Apply(e);
        EventSystem::Process();
        Scene::UpdateComponents();
    }
    InputField* field_ = nullptr;
    std::vector<std::string> changes_;
};

TEST_F(InputFieldTest, EditsCyrillicByCharacters) {
    Frame({InputEvent::PointerDown({10, 10}), InputEvent::PointerUp({10, 10})});
    ASSERT_TRUE(field_->IsFocused());
    EXPECT_TRUE(Input::TextInputActive());
    Frame({InputEvent::Text("Жёлтый"), InputEvent::KeyDown(KeyCode::Backspace)});
    EXPECT_EQ(field_->GetText(), "Жёлты");
    Frame({InputEvent::KeyDown(KeyCode::Home), InputEvent::KeyDown(KeyCode::Delete),
           InputEvent::KeyDown(KeyCode::Right), InputEvent::Text("ы")});
    EXPECT_EQ(field_->GetText(), "ёылты");
    EXPECT_EQ(field_->CaretPosition(), 2);
    EXPECT_EQ(field_->TextComponent()->GetText(), "ёылты");
    EXPECT_EQ(changes_, (std::vector<std::string>{"Жёлтый", "Жёлты", "ёлты", "ёылты"}));
}

TEST_F(InputFieldTest, TypedControlsAndBrokenBytesAreDropped) {
    Frame({InputEvent::PointerDown({10, 10}), InputEvent::PointerUp({10, 10})});
    // A tab, a lead byte cut short, a stray continuation byte; a real U+FFFD stays.
    Frame({InputEvent::Text("a\t\xD0z\x80\xEF\xBF\xBDж")});
    EXPECT_EQ(field_->GetText(), "az\xEF\xBF\xBDж");
    EXPECT_EQ(field_->CaretPosition(), 4);
    Frame({InputEvent::KeyDown(KeyCode::Backspace), InputEvent::KeyDown(KeyCode::Backspace)});
    EXPECT_EQ(field_->GetText(), "az");
}

TEST_F(InputFieldTest, LimitAndFocusLoss) {
    field_->SetCharacterLimit(3);
    field_->SetText("абвгд");
    EXPECT_EQ(field_->GetText(), "абв");
    std::string ended;
    field_->OnEndEdit().AddListener([&](const std::string& t) { ended = t; });
    Frame({InputEvent::PointerDown({10, 10}), InputEvent::PointerUp({10, 10}), InputEvent::Text("еж")});
    EXPECT_EQ(field_->GetText(), "абв");
    // A press elsewhere ends the edit.
    Frame({InputEvent::PointerDown({10, 500}), InputEvent::PointerUp({10, 500})});
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_FALSE(Input::TextInputActive());
    EXPECT_EQ(ended, "абв");
    // A listener that rewrites the text settles instead of looping.
    field_->OnValueChanged().AddListener([this](const std::string& t) { field_->SetText(t.substr(0, 2)); });
    field_->SetCharacterLimit(0);
    field_->SetText("xyz");
    EXPECT_EQ(field_->GetText(), "xy");
}

TEST_F(InputFieldTest, ReturnSubmitsOneLineButAPressElsewhereOnlyEndsTheEdit) {
    std::vector<std::string> heard;
    field_->OnSubmit().AddListener([&](const std::string& t) { heard.push_back("submit " + t); });
    field_->OnEndEdit().AddListener([&](const std::string& t) { heard.push_back("end " + t); });
    Frame({InputEvent::PointerDown({10, 10}), InputEvent::PointerUp({10, 10}), InputEvent::Text("ab"),
           InputEvent::KeyDown(KeyCode::Return)});
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(heard, (std::vector<std::string>{"submit ab", "end ab"}));

    heard.clear();
    Frame({InputEvent::PointerDown({10, 10}), InputEvent::PointerUp({10, 10}), InputEvent::Text("c")});
    Frame({InputEvent::PointerDown({10, 500}), InputEvent::PointerUp({10, 500})});
    EXPECT_EQ(heard, (std::vector<std::string>{"end abc"}));
}

TEST_F(InputFieldTest, AMultiLineFieldTakesReturnAsALineBreak) {
    bool submitted = false;
    field_->OnSubmit().AddListener([&](const std::string&) { submitted = true; });
    field_->SetLineType(InputField::LineType::MultiLineNewline);
    field_->TextComponent()->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    field_->TextComponent()->SetVerticalOverflow(VerticalWrapMode::Overflow);
    Frame({InputEvent::PointerDown({10, 10}), InputEvent::PointerUp({10, 10}), InputEvent::Text("ab"),
           InputEvent::KeyDown(KeyCode::Return), InputEvent::Text("c"), InputEvent::Text("d\ne")});
    EXPECT_TRUE(field_->IsFocused());
    EXPECT_FALSE(submitted);
    // Only Return breaks a line: a line feed inside typed text is still dropped.
    EXPECT_EQ(field_->GetText(), "ab\ncde");
    EXPECT_EQ(field_->CaretPosition(), 6);
    // The caret stands on the second line, after its three letters.
    const Text& label = *field_->TextComponent();
    field_->TextComponent()->Mesh();
    Scene::UpdateComponents();
    ASSERT_EQ(label.Layout().lines.size(), 2u);
    GameObject* caret = label.Object().Find("Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_FLOAT_EQ(-caret->Transform().AnchoredPosition().y, label.Layout().lines[1].top);
    EXPECT_FLOAT_EQ(caret->Transform().AnchoredPosition().x,
                    label.Layout().lines[1].x +
                        static_cast<float>(label.GetFont()->TextWidth("cde", label.Layout().fontSize)));
}

TEST_F(InputFieldTest, TheContentTypeFiltersWhatIsTypedAndMasksSecrets) {
    struct Case {
        InputField::ContentType type;
        std::vector<std::string> typed;
        std::string text;
        std::string shown;
    };
    using Type = InputField::ContentType;
    const Case cases[] = {
        {Type::Standard, {"-1.5x", "-"}, "-1.5x-", "-1.5x-"},
        {Type::IntegerNumber, {"-1-2.5x", "-"}, "-125", "-125"},
        {Type::DecimalNumber, {"-1.2.5", ".", "-"}, "-1.25", "-1.25"},
        {Type::Alphanumeric, {"a1 B-ж"}, "a1B", "a1B"},
        {Type::Pin, {"12a3"}, "123", "***"},
        {Type::Password, {"pä s"}, "pä s", "****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        field_->SetText("");
        field_->SetContentType(c.type);
        Frame({InputEvent::PointerDown({10, 10}), InputEvent::PointerUp({10, 10})});
        for (const std::string& typed : c.typed)
            Frame({InputEvent::Text(typed)});
        EXPECT_EQ(field_->GetText(), c.text);
        EXPECT_EQ(field_->TextComponent()->GetText(), c.shown);
        Frame({InputEvent::KeyDown(KeyCode::Return)});
    }
    // Nothing goes in front of a sign.
    field_->SetContentType(Type::IntegerNumber);
    field_->SetText("-5");
    field_->SetCaretPosition(0);
    Frame({InputEvent::PointerDown({10, 10}), InputEvent::PointerUp({10, 10}),
           InputEvent::KeyDown(KeyCode::Home), InputEvent::Text("7-")});
    EXPECT_EQ(field_->GetText(), "-5");
}

}  // namespace
}  // namespace Engine
