#include "engine/ui/Sprites.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"

namespace Engine {
namespace {

// A missing sprite or font is kept as null: some screens ask for theirs every frame, and a miss
// is then neither looked for on disk nor logged again.
struct Cache {
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    std::map<std::string, std::shared_ptr<Font>> fonts;
    std::map<std::string, std::shared_ptr<Sprite>> emoji;
};

Cache& TheCache() {
    static Cache& cache = *new Cache;
    return cache;
}

// The size of the emoji font's only bitmap strike.
constexpr int kEmojiStrike = 109;

void ReportMissing(const std::string& path) {
    Log::Warning("Resource " + path + " not found!");
}

}  // namespace

std::shared_ptr<Sprite> Sprites::Load(const std::string& path) {
    Cache& cache = TheCache();
    if (auto found = cache.sprites.find(path); found != cache.sprites.end())
        return found->second;
    auto file =
        Resources::IsSafePath(path) ? Resources::Resolve(path, Resources::SpriteExtensions()) : std::nullopt;
    std::shared_ptr<Texture> texture = file ? Texture::LoadFile(file->string()) : nullptr;
    auto sprite = texture ? std::make_shared<Sprite>(texture) : nullptr;
    if (!sprite)
        ReportMissing(path);
    cache.sprites[path] = sprite;
    return sprite;
}

std::shared_ptr<Font> Sprites::LoadFont(const std::string& path) {
    Cache& cache = TheCache();
    if (auto found = cache.fonts.find(path); found != cache.fonts.end())
        return found->second;
    auto file =
        Resources::IsSafePath(path) ? Resources::Resolve(path, Resources::FontExtensions()) : std::nullopt;
    std::shared_ptr<Font> font = file ? Font::LoadFile(file->string()) : nullptr;
    if (!font)
        ReportMissing(path);
    cache.fonts[path] = font;
    return font;
}

std::shared_ptr<Sprite> Sprites::Emoji(const std::string& utf8) {
    Cache& cache = TheCache();
    if (auto found = cache.emoji.find(utf8); found != cache.emoji.end())
        return found->second;
    std::shared_ptr<Font> font = LoadFont(kEmojiFontPath);
    TTF_Font* handle = font ? font->Handle(kEmojiStrike) : nullptr;
    if (!handle || utf8.empty())
        return nullptr;
    auto texture = Texture::TakeSurface(
        TTF_RenderUTF8_Blended(handle, utf8.c_str(), SDL_Color{255, 255, 255, 255}), "emoji " + utf8);
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>(texture);
    cache.emoji[utf8] = sprite;
    return sprite;
}

std::shared_ptr<Font> Sprites::DefaultFont() {
    return LoadFont(kDefaultFontPath);
}

void Sprites::Reset() {
    TheCache() = Cache{};
}

}  // namespace Engine
