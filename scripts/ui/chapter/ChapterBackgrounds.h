#pragma once
// Every chapter's background by its sprite path, one lookup for the menu and the level screens:
// the shipped picture when the path has one, else the picture drawn for the chapter the path names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace Scheme {
struct ChapterData;
}

namespace Game {

class ChapterBackgrounds {
public:
    static constexpr std::string_view PathPrefix = "UI/Adventure/ChaptersSprite/chapter_";

    struct Key {
        std::int32_t chapterId = 0;
        std::string language;  // empty for chapters with one picture in every language

        bool operator==(const Key&) const = default;
    };

    // None only for a missing picture whose path names no chapter.
    static std::shared_ptr<Engine::Sprite> Get(const std::string& spritePath);
    static std::shared_ptr<Engine::Sprite> Get(const Scheme::ChapterData& chapter);
    // "…/chapter_{id}" or "…/chapter_{id}_{language}"; none for any other path.
    static std::optional<Key> Parse(std::string_view spritePath);
    // Forgets the drawn pictures (tests).
    static void Reset();
};

}  // namespace Game
