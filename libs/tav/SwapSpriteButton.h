#pragma once
// A tap handler that looks pressed while the pointer is down: it swaps its sprite, shifts its
// content and dims a picture and a text, and looks normal again once the pointer is released
// anywhere on the screen.

#include <memory>

#include "engine/base/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "libs/ui/TapHandler.h"

namespace Tav {

class SwapSpriteButton : public VardixGames::UI::TapHandler, public Engine::IPointerDownHandler {
public:
    // What the button changes; every part may be left out.
    struct Parts {
        Engine::Image* graphic = nullptr;
        std::shared_ptr<Engine::Sprite> normalSprite;
        std::shared_ptr<Engine::Sprite> pressedSprite;
        Engine::RectTransform* moveContainer = nullptr;
        Engine::Vector2 pressedOffset;
        float pressedAlpha = 0.5f;
        Engine::RawImage* pressedImage = nullptr;
        Engine::Text* pressedText = nullptr;
    };

    explicit SwapSpriteButton(const Parts& parts);

    Engine::Weak<Engine::Image> graphic;
    std::shared_ptr<Engine::Sprite> normalSprite;
    std::shared_ptr<Engine::Sprite> pressedSprite;
    Engine::Weak<Engine::RectTransform> moveContainer;
    Engine::Vector2 pressedOffset;
    float pressedAlpha = 0.5f;
    Engine::Weak<Engine::RawImage> pressedImage;
    Engine::Weak<Engine::Text> pressedText;
    // The content's resting place, taken when the button is made.
    Engine::Vector2 noramalPos;
    bool isDisabled = false;

    // Disabled, the button keeps the pressed look and ignores presses; its taps still follow
    // the base `disabled` flag.
    void SetDisabled(bool value);

    void OnPointerDown(Engine::PointerEventData& data) override;

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    SwapSpriteButton(const SwapSpriteButton& other);

    void Awake() override;
    void OnDestroy() override;

private:
    void ReleaseCheck();
    Engine::Action ReleaseCheckCall() { return Engine::Action::Bind(this, &SwapSpriteButton::ReleaseCheck); }
    void PressedLook();
    void NormalLook();
};

}  // namespace Tav
