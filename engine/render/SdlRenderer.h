#pragma once
// Draws a draw list with an SDL renderer: runs of triangles with SDL_RenderGeometry, pictures
// uploaded once per texture version, text lines through the text cache, clip rectangles.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/TextTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list);
    const TextTextureCache& TextCache() const { return textCache_; }
    SDL_Renderer* Handle() const { return renderer_; }

private:
    struct Upload {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    SDL_Texture* TextureFor(const std::shared_ptr<Texture>& texture);
    void DropExpiredUploads();

    SDL_Renderer* renderer_;
    TextTextureCache textCache_;
    std::unordered_map<std::uint64_t, Upload> uploads_;
};

}  // namespace Engine
