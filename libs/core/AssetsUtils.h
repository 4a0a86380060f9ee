#pragma once
// A cache of loaded resources by path and type. A type is loadable when AssetLoader<T> has a
// Load(path) returning std::shared_ptr<T> (null when missing); text (std::string) is built in.
// The cache keys on the (path, type) pair itself, so two resources never share an entry.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"

namespace VardixGames::Core {

template <typename T>
struct AssetLoader;

template <>
struct AssetLoader<std::string> {
    static std::shared_ptr<std::string> Load(std::string_view path) {
        auto text = Engine::Resources::TryLoadText(path);
        return text ? std::make_shared<std::string>(std::move(*text)) : nullptr;
    }
};

class AssetsUtils {
public:
    // Null when missing; a miss is not cached, so the next call loads again.
    template <typename T>
    static std::shared_ptr<T> TryGetAsset(std::string_view path) {
        auto key = std::make_pair(std::string(path), std::type_index(typeid(T)));
        if (auto it = map().find(key); it != map().end())
            return std::static_pointer_cast<T>(it->second);
        std::shared_ptr<T> asset = AssetLoader<T>::Load(path);
        if (asset)
            map().emplace(std::move(key), asset);
        return asset;
    }

    // Logs and throws "Resource <path> not found!" when missing.
    template <typename T>
    static std::shared_ptr<T> GetAsset(std::string_view path) {
        if (auto asset = TryGetAsset<T>(path))
            return asset;
        std::string message = "Resource " + std::string(path) + " not found!";
        Engine::Log::Warning(message);
        throw std::runtime_error(message);
    }

    static void Reset() { map().clear(); }

private:
    using Key = std::pair<std::string, std::type_index>;
    static std::map<Key, std::shared_ptr<void>>& map() {
        static std::map<Key, std::shared_ptr<void>>& cache = *new std::map<Key, std::shared_ptr<void>>;
        return cache;
    }
};

}  // namespace VardixGames::Core
