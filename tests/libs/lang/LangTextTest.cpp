#include "libs/lang/LangText.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/libs/lang/LangFixture.h"

namespace {

using LangTests::Table;
using LangTests::Values;

using VardixGames::Lang::Lang;
using VardixGames::Lang::LangKey;
using VardixGames::Lang::LangTable;
using VardixGames::Lang::LangText;

class LangTextTest : public LangTests::LangFixture {
protected:
    LangTextTest() { Lang::LoadLanguage("en", English()); }

    static LangTable English() {
        return Table({{"#hello", "hello"}, {"#lives", "|key:n| |en_plural:n:life:lives|"}});
    }
    static LangTable Russian() {
        return Table({{"#hello", "привёт ёж"}, {"#lives", "|key:n| |ru_plural:n:жизнь:жизни:жизней|"}});
    }

    // An object with a text and, after it, the localized label.
    LangText* Label(std::string startKey = {}, bool uppercase = false) {
        object = Engine::GameObject::Create("label");
        text = object->AddComponent<Engine::Text>();
        return object->AddComponent<LangText>(std::move(startKey), uppercase);
    }

    Engine::GameObject* object = nullptr;
    Engine::Text* text = nullptr;
};

TEST_F(LangTextTest, ShowsItsStartKeyAndFollowsLanguageChanges) {
    LangText* label = Label("#hello", true);
    EXPECT_EQ(text->GetText(), "HELLO");
    Lang::LoadLanguage("ru", Russian());
    EXPECT_EQ(text->GetText(), "ПРИВЁТ ЁЖ");
    EXPECT_EQ(label->GetText(), "ПРИВЁТ ЁЖ");
}

TEST_F(LangTextTest, SetWithAnIdWaitsForRender) {
    LangText* label = Label();
    label->Set(LangKey::Create("#hello"));
    EXPECT_EQ(text->GetText(), "hello");
    label->Set("#lives").Add("n", 3);
    EXPECT_EQ(text->GetText(), "hello");
    label->Render();
    EXPECT_EQ(text->GetText(), "3 lives");
    Lang::LoadLanguage("ru", Russian());
    EXPECT_EQ(text->GetText(), "3 жизни");
}

TEST_F(LangTextTest, WithoutAKeyItShowsNothing) {
    Label();
    text->SetText("placeholder");
    Lang::LoadLanguage("ru", Russian());
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(LangTextTest, ADestroyedLabelNoLongerListens) {
    Label("#hello");
    Engine::Scene::Destroy(object);
    // Destroyed in this frame but still in memory: it must not write any more.
    Lang::LoadLanguage("ru", Russian());
    EXPECT_EQ(text->GetText(), "hello");
    Engine::Scene::ProcessDestroys();
    Lang::LoadLanguage("en", English());
    EXPECT_FALSE(Lang::onLanguageChanged.HasListeners());
}

TEST_F(LangTextTest, ACopyShowsOnItsOwnObject) {
    Label("#hello");
    Engine::GameObject* copy = Engine::Scene::Instantiate(*object);
    Engine::Text* copyText = copy->GetComponent<Engine::Text>();
    Lang::LoadLanguage("ru", Russian());
    EXPECT_EQ(copyText->GetText(), "привёт ёж");
    EXPECT_EQ(text->GetText(), "привёт ёж");
}

}  // namespace
