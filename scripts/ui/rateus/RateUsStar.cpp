#include "scripts/ui/rateus/RateUsStar.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace RateUs {

namespace {

constexpr const char* StarEmoji = "\u2B50";

Engine::Image* StarImage(Engine::GameObject& object, Engine::Color tint) {
    auto* image = object.AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji(StarEmoji));
    image->SetPreserveAspect(true);
    image->SetColor(tint);
    return image;
}

}  // namespace

RateUsStar* RateUsStar::Build(int index, Engine::GameObject* parent, float size, float x) {
    Engine::GameObject* object =
        Game::MenuWidgets::Place("Star" + std::to_string(index + 1), parent, {size, size}, {x, 0});
    // The empty star is the same picture darkened, so the row keeps its shape before a choice.
    StarImage(*object, Engine::Color::FromRgb(0x8A7A6A).WithAlpha(0.45f));
    Engine::GameObject* fill = Game::MenuWidgets::Place("Fill", object, {size, size}, {0, 0});
    StarImage(*fill, Engine::Color::White())->SetRaycastTarget(false);
    fill->SetActive(false);

    auto* star = object->AddComponent<RateUsStar>();
    star->StarButton = object->AddComponent<Engine::Button>();
    star->FillStarImage = fill;
    return star;
}

void RateUsStar::Init(const TapCallback& callback) {
    tapCallback = callback;
    if (auto* button = StarButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &RateUsStar::OnClick));
}

void RateUsStar::Fill() {
    if (auto* image = FillStarImage.Get())
        image->SetActive(true);
}

void RateUsStar::UnFill() {
    if (auto* image = FillStarImage.Get())
        image->SetActive(false);
}

void RateUsStar::OnClick() {
    if (tapCallback.IsAlive())
        tapCallback(*this);
}

}  // namespace RateUs
