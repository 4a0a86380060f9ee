#include "scripts/level/leveleditor/CardLogicButtonBehaviour.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/scheme/CardData.h"

namespace Game {

namespace {

using Scheme::CardLogicType;

// How far the numbered kinds count before starting at 1 again; 0 for kinds without a number.
std::int32_t CountLimit(CardLogicType logicType) {
    switch (logicType) {
        case CardLogicType::Lock:
        case CardLogicType::Key:
            return 8;
        case CardLogicType::Reuse:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

const char* CardLogicButtonBehaviour::KindName(CardLogicType logicType) {
    switch (logicType) {
        case CardLogicType::Unknown:
            return "Unknown";
        case CardLogicType::Default:
            return "Default";
        case CardLogicType::Wild:
            return "Wild";
        case CardLogicType::Lock:
            return "Lock";
        case CardLogicType::Key:
            return "Key";
        case CardLogicType::Reuse:
            return "Reuse";
        case CardLogicType::Shuffler:
            return "Shuffler";
        case CardLogicType::Multiplier:
            return "Multiplier";
    }
    return "";
}

std::string CardLogicButtonBehaviour::Label(CardLogicType logicType, std::int32_t count) {
    std::string label = KindName(logicType);
    if (logicType != CardLogicType::Default)
        label += "\n [" + Scheme::CardData::GetLogicType(logicType, count).value_or("") + "]";
    return label;
}

void CardLogicButtonBehaviour::Setup(EditorCardField& owner, CardLogicType kind) {
    field = &owner;
    logicType = kind;
    Object().SetName(std::string(KindName(kind)) + "Button");
    count = 1;
    UpdateLabel();
    if (button)
        button->OnClick().AddListener(Engine::Action::Bind(this, &CardLogicButtonBehaviour::OnClick));
}

VardixGames::Json::NullableString CardLogicButtonBehaviour::Code() const {
    return Scheme::CardData::GetLogicType(logicType, count);
}

void CardLogicButtonBehaviour::OnClick() {
    EditorCardBehaviour* card = field ? field->SpawnedCard() : nullptr;
    if (!card)
        return;
    card->SetSpecial(Code());
    if (const std::int32_t limit = CountLimit(logicType); limit > 0) {
        count = count % limit + 1;
        UpdateLabel();
    }
}

void CardLogicButtonBehaviour::ResetCount() {
    count = 1;
    UpdateLabel();
}

void CardLogicButtonBehaviour::UpdateLabel() {
    if (text)
        text->SetText(Label(logicType, count));
}

std::unique_ptr<Engine::Component> CardLogicButtonBehaviour::Clone() const {
    return std::unique_ptr<Engine::Component>(new CardLogicButtonBehaviour(*this));
}

void CardLogicButtonBehaviour::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(text);
}

}  // namespace Game
