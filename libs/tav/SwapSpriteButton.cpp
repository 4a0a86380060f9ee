#include "libs/tav/SwapSpriteButton.h"

#include "engine/app/Input.h"
#include "engine/scene/CloneMap.h"
#include "libs/core/DelayedCall.h"

namespace Tav {

using VardixGames::Core::DelayedCall;

SwapSpriteButton::SwapSpriteButton(const Parts& parts)
    : graphic(parts.graphic),
      normalSprite(parts.normalSprite),
      pressedSprite(parts.pressedSprite),
      moveContainer(parts.moveContainer),
      pressedOffset(parts.pressedOffset),
      pressedAlpha(parts.pressedAlpha),
      pressedImage(parts.pressedImage),
      pressedText(parts.pressedText) {}

SwapSpriteButton::SwapSpriteButton(const SwapSpriteButton& other)
    : TapHandler(other),
      Engine::IPointerDownHandler(other),
      graphic(other.graphic),
      normalSprite(other.normalSprite),
      pressedSprite(other.pressedSprite),
      moveContainer(other.moveContainer),
      pressedOffset(other.pressedOffset),
      pressedAlpha(other.pressedAlpha),
      pressedImage(other.pressedImage),
      pressedText(other.pressedText),
      noramalPos(other.noramalPos),
      isDisabled(other.isDisabled) {}

std::unique_ptr<Engine::Component> SwapSpriteButton::Clone() const {
    return std::unique_ptr<Engine::Component>(new SwapSpriteButton(*this));
}

void SwapSpriteButton::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(graphic);
    map.Remap(moveContainer);
    map.Remap(pressedImage);
    map.Remap(pressedText);
}

void SwapSpriteButton::Awake() {
    if (auto* container = moveContainer.Get()) {
        Engine::Vector3 position = container->LocalPosition();
        noramalPos = {position.x, position.y};
    }
}

void SwapSpriteButton::OnDestroy() {
    DelayedCall::Remove(ReleaseCheckCall());
}

void SwapSpriteButton::OnPointerDown(Engine::PointerEventData&) {
    if (isDisabled)
        return;
    PressedLook();
    // Every tick until the release, which may happen anywhere on the screen.
    DelayedCall::Every(ReleaseCheckCall());
}

void SwapSpriteButton::ReleaseCheck() {
    if (!Engine::Input::PointerUpThisFrame())
        return;
    DelayedCall::Remove(ReleaseCheckCall());
    NormalLook();
}

void SwapSpriteButton::SetDisabled(bool value) {
    isDisabled = value;
    if (!value) {
        NormalLook();
        return;
    }
    DelayedCall::Remove(ReleaseCheckCall());
    PressedLook();
}

void SwapSpriteButton::PressedLook() {
    if (auto* image = graphic.Get())
        image->SetSprite(pressedSprite);
    if (auto* container = moveContainer.Get())
        container->SetLocalPosition(container->LocalPosition() + Engine::Vector3(pressedOffset));
    if (auto* image = pressedImage.Get())
        image->SetColor(image->GetColor().WithAlpha(pressedAlpha));
    if (auto* text = pressedText.Get())
        text->SetColor(text->GetColor().WithAlpha(pressedAlpha));
}

void SwapSpriteButton::NormalLook() {
    if (auto* image = graphic.Get())
        image->SetSprite(normalSprite);
    if (auto* container = moveContainer.Get())
        container->SetLocalPosition(Engine::Vector3(noramalPos));
    if (auto* image = pressedImage.Get())
        image->SetColor(image->GetColor().WithAlpha(1));
    if (auto* text = pressedText.Get())
        text->SetColor(text->GetColor().WithAlpha(1));
}

}  // namespace Tav
