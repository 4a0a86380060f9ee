#include "engine/ui/SortingLayers.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string> DefaultNames() {
    return {"Default", "LevelField", "Front", "Effect", std::string(SortingLayers::Overlay)};
}

std::vector<std::string>& Layers() {
    static std::vector<std::string>& layers = *new std::vector<std::string>(DefaultNames());
    return layers;
}

}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

void SortingLayers::SetNames(std::vector<std::string> namesAboveDefault) {
    namesAboveDefault.insert(namesAboveDefault.begin(), "Default");
    namesAboveDefault.emplace_back(Overlay);
    Layers() = std::move(namesAboveDefault);
}

void SortingLayers::Reset() {
    Layers() = DefaultNames();
}

}  // namespace Engine
