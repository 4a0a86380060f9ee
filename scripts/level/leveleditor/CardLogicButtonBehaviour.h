#pragma once
// One button of the special-kind bar: a click gives the card being edited the button's kind.
// Keys, locks and reuse cards number on from click to click (1 to 8, 1 to 5, then 1 again), so
// the cards edited one after another get k-1, k-2, ...

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/CardLogicType.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

class EditorCardField;

class CardLogicButtonBehaviour : public Engine::Component {
public:
    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::Text> text;
    EditorCardField* field = nullptr;
    Scheme::CardLogicType logicType = Scheme::CardLogicType::Unknown;
    std::int32_t count = 1;

    // The kind's name and, but for Default, its code: "Key\n [k-1]".
    static std::string Label(Scheme::CardLogicType logicType, std::int32_t count);
    static const char* KindName(Scheme::CardLogicType logicType);

    // The bar and the keyboard clone their template.
    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

    void Setup(EditorCardField& owner, Scheme::CardLogicType kind);
    VardixGames::Json::NullableString Code() const;
    void OnClick();
    void ResetCount();
    void UpdateLabel();
};

}  // namespace Game
