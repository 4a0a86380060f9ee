#include "engine/ui/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

namespace Engine {
namespace {

std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

std::shared_ptr<Texture> Texture::TakeSurface(SDL_Surface* loaded, std::string name) {
    if (!loaded)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return nullptr;
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(
            &pixels[static_cast<std::size_t>(y) * rgba->w],
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * sizeof(Color32));
    }
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels), std::move(name));
    SDL_FreeSurface(rgba);
    return texture;
}

Texture::Texture(int width, int height, std::vector<Color32> pixels, std::string name)
    : width_(width), height_(height), pixels_(std::move(pixels)), name_(std::move(name)), id_(NextId()) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& filePath) {
    return TakeSurface(IMG_Load(filePath.c_str()), filePath);
}

std::shared_ptr<Texture> Texture::LoadBytes(const std::string& bytes, std::string name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    return TakeSurface(IMG_Load_RW(stream, 1), std::move(name));
}

std::shared_ptr<Texture> Texture::Solid(Color32 color, int width, int height) {
    return std::make_shared<Texture>(width, height,
                                     std::vector<Color32>(static_cast<std::size_t>(width) * height, color));
}

bool Texture::SavePng(const std::string& filePath) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels_.data()), width_, height_, 32, width_ * static_cast<int>(sizeof(Color32)),
        SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    bool saved = IMG_SavePNG(surface, filePath.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    pixels_ = std::move(pixels);
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    ++version_;
}

}  // namespace Engine
