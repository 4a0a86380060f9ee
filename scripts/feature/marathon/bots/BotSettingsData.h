#pragma once
// One generated marathon opponent. It keeps indices only, so its name follows the current
// language and nothing of it needs saving: the bucket is drawn again from its seed on every run.

#include <cstdint>
#include <string>

namespace Engine {
class Curve;
}

namespace Game {

struct BotSettingsData {
    std::int32_t curveIndex = 0;
    // Into the current language's names; -1 is the default name.
    std::int32_t nameIndex = 0;
    std::int32_t crown = -1;

    std::string name() const;
    const Engine::Curve& curve() const;
    std::string GetAvatar() const;

    bool operator==(const BotSettingsData&) const = default;
};

}  // namespace Game
