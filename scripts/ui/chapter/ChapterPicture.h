#pragma once
// A chapter's background drawn in code: the menu gradient in the chapter's own hue, faint large
// shapes and hills placed by the id, and one faint motif; a language adds faint letters of its
// alphabet. The same id and language always give the same picture.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ui/Color.h"
#include "engine/ui/Texture.h"

namespace Game {

class ChapterPicture {
public:
    // Half the reference screen: the picture is soft, so it scales up without showing it.
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    // `language` is "" or a language code ("en", "ru"); other codes draw no letters.
    static std::shared_ptr<Engine::Texture> Draw(std::int32_t chapterId, std::string_view language);
    // The chapter's hue (id x 47 degrees) at fixed saturation and value.
    static Engine::Color Tint(std::int32_t chapterId);
};

}  // namespace Game
