#pragma once
// Rasterised lines of text kept as renderer textures, keyed by font, pixel size, outline and text,
// so a text that does not change is rasterised once. Lines unused for a while are dropped.

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Font;

class TextTextureCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // White glyphs on transparent ground (vertex colours tint them), or with an outline width the
    // outline around them, that much larger on every side; none when it cannot be drawn.
    Line Get(const Font& font, int pixelSize, const std::string& text, int outline = 0);
    // Ends a frame: lines unused for kKeepFrames frames go once the cache holds many.
    void EndFrame();

    int Rasterizations() const { return rasterizations_; }
    std::size_t Size() const { return lines_.size(); }

    static constexpr std::uint64_t kKeepFrames = 60;
    static constexpr std::size_t kSweepAbove = 256;

private:
    struct Key {
        const Font* font;
        int size;
        int outline;
        std::string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Line line;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> lines_;
    std::uint64_t frame_ = 0;
    int rasterizations_ = 0;
};

}  // namespace Engine
