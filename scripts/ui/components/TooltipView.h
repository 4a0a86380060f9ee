#pragma once
// A hint bubble at a world position that pops in, stays a while and pops out by itself.

#include <memory>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Weak.h"
#include "libs/lang/LangText.h"

namespace Game {

class TooltipView : public Engine::Component {
public:
    float showTime = 0.25f;
    float hideTime = 0.15f;
    float hideDelay = 1.25f;
    Engine::Ease showEase = Engine::Ease::OutBack;
    Engine::Ease hideEase = Engine::Ease::Linear;
    Engine::Weak<Engine::GameObject> pivot;
    Engine::Weak<Engine::RectTransform> scaleTransform;
    Engine::Weak<VardixGames::Lang::LangText> langText;
    Engine::Sequence sequence;

    void SetPosition(Engine::Vector3 position);
    void SetText(const std::string& localizationKey, const std::string& replaceKey,
                 const std::string& replaceText);
    // Starts again from nothing when already showing.
    void Show();
};

}  // namespace Game
