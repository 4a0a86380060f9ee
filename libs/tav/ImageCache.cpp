#include "libs/tav/ImageCache.h"

#include <filesystem>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"

namespace Tav {

namespace {

Engine::OrderedMap<std::string, std::shared_ptr<ImageLoader>>& Loaders() {
    // Lives for the process (never destroyed at exit); FreshGame resets it.
    static auto& loaders = *new Engine::OrderedMap<std::string, std::shared_ptr<ImageLoader>>;
    return loaders;
}

}  // namespace

bool ImageCache::IsSafeName(const std::string& fileName, const std::string& cachedFolder) {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\") != std::string::npos || fileName.find('\0') != std::string::npos)
        return false;
    if (cachedFolder.find_first_of("\\") != std::string::npos || cachedFolder.find('\0') != std::string::npos)
        return false;
    for (const auto& part : std::filesystem::path(cachedFolder))
        if (part == "..")
            return false;
    return true;
}

void ImageCache::Get(const std::string& fileName, const std::string& cachedFolder,
                     const std::string& remoteFolder, const ImageLoader::SuccessCallback& onSuccess,
                     const ImageLoader::FailCallback& onFailure) {
    if (!IsSafeName(fileName, cachedFolder)) {
        Engine::Log::Error("[ImageCache] Refused a picture outside the cache folder: " + cachedFolder +
                           fileName);
        if (onFailure.IsAlive())
            onFailure(std::runtime_error("image not available"));
        return;
    }
    std::string key = cachedFolder + fileName;
    std::shared_ptr<ImageLoader> loader;
    if (auto* found = Loaders().find(key)) {
        loader = *found;
    } else {
        loader = std::make_shared<ImageLoader>();
        Loaders().set(key, loader);
        loader->Load(fileName, remoteFolder, cachedFolder);
    }
    loader->AcquireImage(onSuccess, onFailure);
}

void ImageCache::Release(const std::string& fileName, const std::string& cachedFolder) {
    if (auto* found = Loaders().find(cachedFolder + fileName))
        (*found)->ReleaseImage();
}

void ImageCache::ClearUnusedImages(const std::string& cachedFolder) {
    std::vector<std::string> unused;
    for (const auto& [key, loader] : Loaders())
        if (loader->usages <= 0 && (cachedFolder.empty() || loader->cacheFolder == cachedFolder))
            unused.push_back(key);
    for (const std::string& key : unused) {
        std::shared_ptr<ImageLoader> loader = *Loaders().find(key);
        Loaders().erase(key);
        loader->Destroy();
    }
}

void ImageCache::DebugInfo() {
    std::string line = "Cache: ";
    for (const auto& [key, loader] : Loaders())
        line += Engine::Format("{0}:{1} ", loader->fileName, loader->usages);
    Engine::Log::Message(line);
}

void ImageCache::Fail(ImageLoader& loader) {
    std::string key = loader.cachedName();
    if (auto* found = Loaders().find(key); found && found->get() == &loader) {
        std::shared_ptr<ImageLoader> keep = *found;
        Loaders().erase(key);
        keep->Destroy();
    }
}

std::shared_ptr<ImageLoader> ImageCache::Find(const std::string& fileName, const std::string& cachedFolder) {
    auto* found = Loaders().find(cachedFolder + fileName);
    return found ? *found : nullptr;
}

void ImageCache::Reset() {
    for (auto& [key, loader] : Loaders())
        loader->Destroy();
    Loaders().clear();
}

}  // namespace Tav
