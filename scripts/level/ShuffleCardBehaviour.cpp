#include "scripts/level/ShuffleCardBehaviour.h"

#include <chrono>
#include <memory>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "libs/core/DefaultRNG.h"
#include "libs/core/Singleton.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/ShuffleController.h"
#include "scripts/scheme/AlphabetData.h"

namespace Game {

namespace {

std::string LetterText(char16_t letter) {
    return Engine::Utf8::FromUtf16(std::u16string(1, letter));
}

void Shift(const Engine::Weak<Engine::Text>& text, float dy) {
    if (!text)
        return;
    auto& rt = text->Transform();
    rt.SetAnchoredPosition(rt.AnchoredPosition() + Engine::Vector2{0, dy});
}

}  // namespace

VardixGames::Core::IRNG& ShuffleCardBehaviour::Random() {
    static const std::unique_ptr<VardixGames::Core::DefaultRNG> random =
        VardixGames::Core::DefaultRNG::FromSeed(
            static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return *random;
}

char16_t ShuffleCardBehaviour::GetRandomLetter() {
    if (!Cfg::alphabet)
        return u'*';
    const auto letters = Cfg::alphabet->GetAlphabetLetters();
    if (letters.empty())
        return u'*';
    return letters[static_cast<std::size_t>(
                       Random().IntRange(0, static_cast<std::int32_t>(letters.size()) - 1))]
        .letter;
}

void ShuffleCardBehaviour::Start() {
    if (!letterText)
        return;
    auto& parent = *letterText->Object().Parent();
    const auto base = letterText->Transform().AnchoredPosition();
    auto copy = [&](float dy) {
        auto* object = Engine::Scene::Instantiate(letterText->Object(), &parent);
        object->Transform().SetAnchoredPosition(base + Engine::Vector2{0, dy});
        auto* text = object->GetComponent<Engine::Text>();
        text->SetText(LetterText(GetRandomLetter()));
        return Engine::Weak<Engine::Text>(text);
    };
    cards.clear();
    cards.push_back(copy(StripStep));
    cards.push_back(letterText);
    for (int i = 1; i < StripLength - 1; ++i)
        cards.push_back(copy(-StripStep * static_cast<float>(i)));
}

void ShuffleCardBehaviour::RunAnimation() {
    if (cards.size() != StripLength) {
        UpdateUI();
        return;
    }
    cards[StripLength - 2]->SetText(LetterText(cardData_.letter));
    auto sequence = Engine::Tweens::NewSequence();
    if (scoreText)
        sequence.Join(Engine::UiTweens::Fade(*scoreText, 0.0f, ScoreFadeSeconds));
    for (const auto& text : cards)
        if (text)
            sequence.Join(Engine::TransformTweens::AnchorPos(
                              text->Transform(),
                              text->Transform().AnchoredPosition() + Engine::Vector2{0, RollDistance},
                              RollSeconds)
                              .SetEase(Engine::Ease::InOutSine));
    sequence.InsertCallback(RollSeconds, Engine::Action::Bind(this, &ShuffleCardBehaviour::EndRoll));
    sequence.SetLink(*this);
}

void ShuffleCardBehaviour::EndRoll() {
    for (const auto& text : cards)
        Shift(text, -RollDistance);
    for (int i = 0; i < 3; ++i)
        if (cards[i] && cards[StripLength - 3 + i])
            cards[i]->SetText(cards[StripLength - 3 + i]->GetText());
    UpdateUI();
    if (scoreText)
        Engine::UiTweens::Fade(*scoreText, 1.0f, ScoreFadeSeconds).SetLink(*this);
}

void ShuffleCardBehaviour::RemoveFromField() {
    CardBehaviour::RemoveFromField();
    Core::Singleton<ShuffleController>::Instance().Remove(this);
}

}  // namespace Game
