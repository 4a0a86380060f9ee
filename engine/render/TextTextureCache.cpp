#include "engine/render/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

#include "engine/ui/Font.h"

namespace Engine {

std::size_t TextTextureCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>()(k.text);
    h ^= std::hash<const void*>()(k.font) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<int>()(k.size) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<int>()(k.outline) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : lines_) {
        if (entry.line.texture)
            SDL_DestroyTexture(entry.line.texture);
    }
}

TextTextureCache::Line TextTextureCache::Get(const Font& font, int pixelSize, const std::string& text,
                                             int outline) {
    Key key{&font, pixelSize, outline, text};
    auto found = lines_.find(key);
    if (found != lines_.end()) {
        found->second.lastUsed = frame_;
        return found->second.line;
    }
    Entry entry;
    entry.lastUsed = frame_;
    ++rasterizations_;
    if (TTF_Font* handle = font.Handle(pixelSize)) {
        // The handle is shared with measuring, which must see no outline; a change of outline
        // empties the font's glyph cache, so plain lines leave it alone.
        if (outline > 0)
            TTF_SetFontOutline(handle, outline);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(handle, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (outline > 0)
            TTF_SetFontOutline(handle, 0);
        if (surface) {
            entry.line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.line.width = surface->w;
            entry.line.height = surface->h;
            if (entry.line.texture)
                SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
        }
    }
    lines_.emplace(std::move(key), entry);
    return entry.line;
}

void TextTextureCache::EndFrame() {
    ++frame_;
    if (lines_.size() <= kSweepAbove)
        return;
    std::erase_if(lines_, [&](auto& item) {
        if (item.second.lastUsed + kKeepFrames >= frame_)
            return false;
        if (item.second.line.texture)
            SDL_DestroyTexture(item.second.line.texture);
        return true;
    });
}

}  // namespace Engine
