#pragma once
// Praise for long words: a picture named after the language and the word's length pops up over
// the field. Our pictures are praise words drawn as text, for lengths 5 to 9.

#include <cstdint>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Engine {
class Text;
}

namespace Game {

class ComplimentsController : public Engine::Component {
public:
    static constexpr std::size_t MinLength = 5;
    static constexpr float PopSeconds = 0.15f;
    static constexpr float HoldSeconds = 0.7f;

    Engine::Weak<Engine::Text> image;

    // "UI/Level/compliment_{0}_{1}" of the language code and the length.
    static std::string PictureName(const std::string& language, std::size_t length);
    // The praise drawn for a picture name; empty when there is no such picture.
    static std::string PictureText(const std::string& name);

    void OnWordCompleted(const std::string& word, std::int32_t score);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Tween sequence_;
};

}  // namespace Game
