#include "engine/ui/ShapeSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/RoundedRect.h"

namespace Engine {
namespace {

// Each pixel's alpha is the shape's coverage of it, from the distance of its centre to the
// outline: a one-pixel ramp across the edge.
std::shared_ptr<Texture> Draw(int width, int height, float radius, std::string name) {
    RoundedRect shape{{0, 0, static_cast<float>(width), static_cast<float>(height)}, radius};
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float distance = shape.SignedDistance({x + 0.5f, y + 0.5f});
            float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y) * width + x] = {
                255, 255, 255, static_cast<std::uint8_t>(std::nearbyint(coverage * 255.0f))};
        }
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), std::move(name));
}

std::shared_ptr<Sprite> Cached(std::map<int, std::shared_ptr<Sprite>>& cache, int key, auto make) {
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, make()).first;
    return found->second;
}

}  // namespace

std::shared_ptr<Sprite> ShapeSprites::RoundedRectangle(int radius) {
    static std::map<int, std::shared_ptr<Sprite>>& cache = *new std::map<int, std::shared_ptr<Sprite>>;
    radius = std::max(radius, 1);
    return Cached(cache, radius, [radius] {
        // Two pixels between the corners give the sliced image a solid middle to stretch.
        int size = 2 * radius + 2;
        auto texture = Draw(size, size, static_cast<float>(radius), "rounded " + std::to_string(radius));
        float r = static_cast<float>(radius);
        float side = static_cast<float>(size);
        return std::make_shared<Sprite>(texture, SpriteRect{0, 0, side, side}, SpriteBorder{r, r, r, r});
    });
}

std::shared_ptr<Sprite> ShapeSprites::Circle(int diameter) {
    static std::map<int, std::shared_ptr<Sprite>>& cache = *new std::map<int, std::shared_ptr<Sprite>>;
    diameter = std::max(diameter, 1);
    return Cached(cache, diameter, [diameter] {
        return std::make_shared<Sprite>(
            Draw(diameter, diameter, diameter * 0.5f, "circle " + std::to_string(diameter)));
    });
}

}  // namespace Engine
