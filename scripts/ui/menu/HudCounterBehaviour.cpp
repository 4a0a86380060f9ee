#include "scripts/ui/menu/HudCounterBehaviour.h"

#include <array>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextEffects.h"
#include "libs/core/StringUtils.h"
#include "scripts/core/Application.h"
#include "scripts/ui/menu/ItemIcon.h"

namespace Game {

namespace {

constexpr int AddSteps = 10;
constexpr float AddStepSeconds = 0.05f;
// How long the total stays lifted after the last step.
constexpr float AddHoldSeconds = 1.0f;

}  // namespace

void HudCounterBehaviour::UpdateAmount(std::int32_t amount) {
    if (auto* label = text.Get())
        label->SetText(VardixGames::Core::StringUtils::ToDelimiterString(amount));
}

void HudCounterBehaviour::ShowOnTop() {
    Engine::Canvas* own = Object().GetComponent<Engine::Canvas>();
    // One lowered in this frame is still there until the frame ends.
    if (!own || own->IsDestroyed())
        own = Object().AddComponent<Engine::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingLayerName(TopSortingLayer);
    own->SetSortingOrder(TopSortingOrder);
    canvas = own;
}

void HudCounterBehaviour::HideFromTop() {
    if (auto* own = canvas.Get())
        Engine::Scene::Destroy(own);
    canvas.Reset();
}

void HudCounterBehaviour::PlayAddAnimation(std::int32_t startAmount, std::int32_t addAmount,
                                           const Engine::Action& callback) {
    std::array<std::string, AddSteps> steps;
    for (int i = 0; i < AddSteps - 1; ++i)
        steps[i] =
            VardixGames::Core::StringUtils::ToDelimiterString(startAmount + (i + 1) * (addAmount / AddSteps));
    steps[AddSteps - 1] = VardixGames::Core::StringUtils::ToDelimiterString(startAmount + addAmount);

    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (int i = 0; i < AddSteps; ++i) {
        sequence.InsertCallback(static_cast<float>(i) * AddStepSeconds,
                                Engine::Action([this, step = steps[i]] {
                                    if (auto* label = text.Get())
                                        label->SetText(step);
                                }));
    }
    sequence.InsertCallback(static_cast<float>(AddSteps - 1) * AddStepSeconds + AddHoldSeconds,
                            Engine::Action([this, callback] {
                                HideFromTop();
                                if (callback.IsAlive())
                                    callback();
                            }));
    sequence.SetLink(*this);
}

HudCounterBehaviour* HudCounterBehaviour::Build(Engine::GameObject* parent, const std::string& itemId) {
    Engine::GameObject* root = Engine::GameObject::Create("Counter_" + itemId, parent);
    root->Transform().SetSizeDelta({300, 104});
    auto* pill = root->AddComponent<Engine::Image>();
    pill->SetSprite(Engine::ShapeSprites::RoundedRectangle(52));
    pill->SetType(Engine::Image::Type::Sliced);
    pill->SetColor(Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.75f));

    Engine::GameObject* iconObject = Engine::GameObject::Create("Icon", root);
    iconObject->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    iconObject->Transform().SetSizeDelta({112, 112});
    iconObject->Transform().SetAnchoredPosition({40, 0});
    Engine::Image* image = ItemIcon::Add(*iconObject, itemId);

    Engine::GameObject* amountObject = Engine::GameObject::Create("Amount", root);
    amountObject->Transform().SetAnchors({0, 0}, {1, 1});
    amountObject->Transform().SetOffsetMin({104, 8});
    amountObject->Transform().SetOffsetMax({-24, -8});
    auto* label = amountObject->AddComponent<Engine::Text>();
    label->SetFontSize(52);
    label->SetFont("fonts/DejaVuSans-Bold");
    label->SetColor(Engine::Color::White());
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetBestFit(true);
    label->SetBestFitSizes(36, 52);
    label->SetOutline(Engine::TextOutline{Engine::Color::FromRgb(0x1B1F5C), 3});
    label->SetRaycastTarget(false);

    auto* counter = root->AddComponent<HudCounterBehaviour>();
    counter->itemId = itemId;
    counter->button = root->AddComponent<Engine::Button>();
    counter->icon = image;
    counter->text = label;
    counter->button->OnClick().AddListener(Engine::Action::Bind(counter, &HudCounterBehaviour::OnTap));
    return counter;
}

void HudCounterBehaviour::Awake() {
    if (auto* own = Object().GetComponent<Engine::Canvas>(); own && own->OverrideSorting())
        canvas = own;
}

void HudCounterBehaviour::OnTap() {
    Application::snd().tapBtn.PlayEffect();
    if (onButton.IsAlive())
        onButton();
}

}  // namespace Game
