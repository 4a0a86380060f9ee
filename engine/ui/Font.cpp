#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "engine/ui/Texture.h"

namespace Engine {

std::shared_ptr<Font> Font::LoadFile(const std::string& filePath) {
    // One read of the known size: the colour emoji font is 10 MB, and copying it a character at a
    // time was a quarter of the boot.
    std::ifstream file(filePath, std::ios::binary | std::ios::ate);
    if (!file)
        return nullptr;
    const std::streamoff size = file.tellg();
    if (size <= 0)
        return nullptr;
    std::vector<char> data(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(data.data(), size))
        return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0)
        return nullptr;
    std::shared_ptr<Font> font(new Font(filePath, std::move(data)));
    if (!font->Handle(16))
        return nullptr;
    return font;
}

Font::Font(std::string name, std::vector<char> data) : name_(std::move(name)), data_(std::move(data)) {}

Font::~Font() {
    if (!TTF_WasInit())
        return;
    for (auto& [size, handle] : sizes_) {
        if (handle)
            TTF_CloseFont(handle);
    }
}

TTF_Font* Font::Handle(int size) const {
    size = std::clamp(size, 1, 500);
    auto found = sizes_.find(size);
    if (found != sizes_.end())
        return found->second;
    SDL_RWops* stream = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    TTF_Font* handle = stream ? TTF_OpenFontRW(stream, 1, size) : nullptr;
    sizes_[size] = handle;
    return handle;
}

int Font::TextWidth(std::string_view text, int size) const {
    TTF_Font* handle = Handle(size);
    if (!handle || text.empty())
        return 0;
    scratch_.assign(text);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(handle, scratch_.c_str(), &width, &height) != 0)
        return 0;
    return width;
}

std::shared_ptr<Texture> Font::RenderLine(std::string_view text, int size) const {
    TTF_Font* handle = Handle(size);
    if (!handle || text.empty())
        return nullptr;
    scratch_.assign(text);
    return Texture::TakeSurface(
        TTF_RenderUTF8_Blended(handle, scratch_.c_str(), SDL_Color{255, 255, 255, 255}), scratch_);
}

int Font::Height(int size) const {
    TTF_Font* handle = Handle(size);
    return handle ? TTF_FontHeight(handle) : 0;
}

int Font::LineSkip(int size) const {
    TTF_Font* handle = Handle(size);
    return handle ? TTF_FontLineSkip(handle) : 0;
}

}  // namespace Engine
