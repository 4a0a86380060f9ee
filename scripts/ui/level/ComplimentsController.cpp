#include "scripts/ui/level/ComplimentsController.h"

#include <map>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/level/specialcards/CardViews.h"

namespace Game {

namespace {

using Handler = Engine::Delegate<void(const std::string&, std::int32_t)>;

const std::map<std::string, std::string>& Pictures() {
    static const std::map<std::string, std::string> pictures{
        {"UI/Level/compliment_en_5", "Good!"},        {"UI/Level/compliment_en_6", "Great!"},
        {"UI/Level/compliment_en_7", "Excellent!"},   {"UI/Level/compliment_en_8", "Amazing!"},
        {"UI/Level/compliment_en_9", "Fantastic!"},   {"UI/Level/compliment_ru_5", "Хорошо!"},
        {"UI/Level/compliment_ru_6", "Отлично!"},     {"UI/Level/compliment_ru_7", "Превосходно!"},
        {"UI/Level/compliment_ru_8", "Великолепно!"}, {"UI/Level/compliment_ru_9", "Фантастика!"},
    };
    return pictures;
}

}  // namespace

std::string ComplimentsController::PictureName(const std::string& language, std::size_t length) {
    return "UI/Level/compliment_" + language + "_" + std::to_string(length);
}

std::string ComplimentsController::PictureText(const std::string& name) {
    const auto found = Pictures().find(name);
    return found == Pictures().end() ? std::string() : found->second;
}

void ComplimentsController::Start() {
    LevelController::OnWordApply.Add(Handler::Bind(this, &ComplimentsController::OnWordCompleted));
    if (!image) {
        auto* text = CardViews::Label(Object(), 96, Engine::Color::FromRgb(0xFFD23F));
        text->SetOutline(Engine::TextOutline{Engine::Color::FromRgb(0xC77C0E), 4.0f});
        text->SetShadow(Engine::TextShadow{});
        image = text;
    }
    image->Transform().SetLocalScale({0, 0, 0});
    auto* canvas = Object().GetOrAddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("Front");
}

void ComplimentsController::OnDestroy() {
    LevelController::OnWordApply.Remove(Handler::Bind(this, &ComplimentsController::OnWordCompleted));
    sequence_.Kill();
}

void ComplimentsController::OnWordCompleted(const std::string& word, std::int32_t) {
    const std::size_t length = Engine::Utf8::Utf16Length(word);
    if (length < MinLength || !image)
        return;
    const std::string language = Profile::settings ? Profile::settings->GetLanguage() : std::string("en");
    const std::string picture = PictureText(PictureName(language, length));
    if (picture.empty())
        return;
    image->SetText(picture);
    auto& rt = image->Transform();
    rt.SetLocalScale({0, 0, 0});
    sequence_.Kill();
    auto sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::TransformTweens::Scale(rt, 1.0f, PopSeconds));
    sequence.AppendInterval(HoldSeconds);
    sequence.Append(Engine::TransformTweens::Scale(rt, 0.0f, PopSeconds));
    sequence.SetLink(*this);
    sequence_ = sequence;
}

}  // namespace Game
