#pragma once
// Colours from packed numbers (0xRRGGBB, 0xAARRGGBB).

#include <cstdint>

#include "engine/ui/Color32.h"

namespace VardixGames::Core {

class ColorUtils {
public:
    static Engine::Color32 NumberToRGB(std::uint32_t aCol) {
        return {Channel(aCol, 16), Channel(aCol, 8), Channel(aCol, 0), 255};
    }
    static Engine::Color32 NumberToRGBA(std::uint32_t aCol) {
        return {Channel(aCol, 16), Channel(aCol, 8), Channel(aCol, 0), Channel(aCol, 24)};
    }

private:
    static std::uint8_t Channel(std::uint32_t value, int shift) {
        return static_cast<std::uint8_t>(value >> shift);
    }
};

}  // namespace VardixGames::Core
