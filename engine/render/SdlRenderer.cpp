#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace Engine {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), textCache_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, upload] : uploads_) {
        if (upload.texture)
            SDL_DestroyTexture(upload.texture);
    }
}

SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<Texture>& texture) {
    Upload& upload = uploads_[texture->Id()];
    if (upload.texture && upload.version == texture->Version())
        return upload.texture;
    if (!upload.texture) {
        upload.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture->Width(), texture->Height());
        if (!upload.texture)
            return nullptr;
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        // Pictures are drawn scaled (emoji, shapes at other window sizes): filter them smoothly.
        SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(upload.texture, nullptr, texture->Pixels().data(),
                      texture->Width() * static_cast<int>(sizeof(Color32)));
    upload.version = texture->Version();
    upload.source = texture;
    return upload.texture;
}

void SdlRenderer::DropExpiredUploads() {
    std::erase_if(uploads_, [](auto& item) {
        if (!item.second.source.expired())
            return false;
        if (item.second.texture)
            SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void SdlRenderer::Draw(const DrawList& list) {
    // Consecutive commands with one texture and clip go to the renderer as one batch.
    std::vector<SDL_Vertex> batch;
    SDL_Texture* batchTexture = nullptr;
    std::optional<ClipRect> batchClip;
    auto flush = [&] {
        if (batch.empty())
            return;
        if (batchClip) {
            SDL_Rect rect{batchClip->x, batchClip->y, batchClip->width, batchClip->height};
            SDL_RenderSetClipRect(renderer_, &rect);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_RenderGeometry(renderer_, batchTexture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
        batch.clear();
    };
    for (const DrawCommand& command : list.commands) {
        SDL_Texture* texture = nullptr;
        if (command.font) {
            if (command.text.empty() || command.pixelSize <= 0)
                continue;
            texture = textCache_.Get(*command.font, command.pixelSize, command.text, command.outline).texture;
            if (!texture)
                continue;
        } else if (command.texture) {
            texture = TextureFor(command.texture);
            if (!texture)
                continue;
        }
        if (texture != batchTexture || command.clip != batchClip) {
            flush();
            batchTexture = texture;
            batchClip = command.clip;
        }
        const auto* first = reinterpret_cast<const SDL_Vertex*>(list.vertices.data() + command.firstVertex);
        batch.insert(batch.end(), first, first + command.vertexCount);
    }
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    textCache_.EndFrame();
    DropExpiredUploads();
}

}  // namespace Engine
