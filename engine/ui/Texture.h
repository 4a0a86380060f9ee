#pragma once
// A picture in memory (RGBA, 8 bits per channel) that graphics draw from. Renderers upload it on
// first use and again whenever its version changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Color32.h"

struct SDL_Surface;

namespace Engine {

enum class TextureWrap { Clamp, Repeat };

class Texture {
public:
    Texture(int width, int height, std::vector<Color32> pixels, std::string name = {});

    // Decodes a picture file (PNG, JPEG, ...) through SDL2_image; none when it cannot be read.
    static std::shared_ptr<Texture> LoadFile(const std::string& filePath);
    // Decodes a picture held in memory (a downloaded texture); none when it cannot be read.
    static std::shared_ptr<Texture> LoadBytes(const std::string& bytes, std::string name = {});
    // Copies and frees an SDL surface (a decoded picture, rasterised glyphs); none for null.
    static std::shared_ptr<Texture> TakeSurface(SDL_Surface* surface, std::string name = {});
    static std::shared_ptr<Texture> Solid(Color32 color, int width = 1, int height = 1);
    // Writes the picture as a PNG file (pictures drawn in code by the content tools); false on failure.
    bool SavePng(const std::string& filePath) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    // Rows top to bottom.
    const std::vector<Color32>& Pixels() const { return pixels_; }
    void SetPixels(std::vector<Color32> pixels);

    TextureWrap Wrap() const { return wrap_; }
    void SetWrap(TextureWrap wrap) { wrap_ = wrap; }

    // Distinct per texture for the run; renderers key their uploads on it.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::string name_;
    TextureWrap wrap_ = TextureWrap::Clamp;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace Engine
