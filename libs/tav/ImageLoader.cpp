#include "libs/tav/ImageLoader.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/os/DataFolder.h"
#include "engine/os/Files.h"
#include "engine/routine/Wait.h"
#include "libs/core/AsyncUtils.h"
#include "libs/core/FileUtils.h"
#include "libs/tav/ImageCache.h"
#include "libs/tav/TextureDownload.h"

namespace Tav {

namespace {

struct DownloadAnswer {
    bool arrived = false;
    Engine::HttpResponse response;
    ImageLoader::Texture texture;
};

}  // namespace

std::string ImageLoader::cachedPath() const {
    return Engine::DataFolder::Path().string() + cacheFolder + fileName;
}

void ImageLoader::Load(std::string name, std::string remote, std::string cache, bool redownload) {
    fileName = std::move(name);
    remoteFolder = std::move(remote);
    cacheFolder = std::move(cache);
    if (!redownload) {
        if (Texture cached = ReadFromDevice()) {
            texture = std::move(cached);
            return;
        }
    }
    VardixGames::Core::AsyncUtils::RunRoutine(Download());
}

// A copy that does not decode counts as missing, so it is downloaded again.
ImageLoader::Texture ImageLoader::ReadFromDevice() const {
    std::string path = cachedPath();
    try {
        std::error_code missing;
        if (!std::filesystem::exists(path, missing))
            return nullptr;
        Engine::Log::Message("exist " + path);
        std::optional<std::string> bytes = Engine::Files::Read(path);
        if (!bytes)
            return nullptr;
        Texture loaded = Engine::Texture::LoadBytes(*bytes, fileName);
        if (!loaded)
            Engine::Log::Warning("[ImageCache] The copy at " + path + " is no picture");
        return loaded;
    } catch (const std::exception& e) {
        Engine::Log::Exception(e.what());
        return nullptr;
    }
}

Engine::Routine ImageLoader::Download() {
    std::shared_ptr<ImageLoader> self = shared_from_this();
    std::string url = remoteUrl();
    Engine::Log::Message("download " + url);
    auto answer = std::make_shared<DownloadAnswer>();
    TextureDownload::Get(url, [answer](const Engine::HttpResponse& response, const Texture& decoded) {
        answer->response = response;
        answer->texture = decoded;
        answer->arrived = true;
    });
    // A named wait: GCC 12 destroys a temporary awaited in place twice, and with it this capture.
    Engine::Wait arrival = Engine::Wait::Until([answer] { return answer->arrived; });
    co_await arrival;

    const Engine::HttpResponse& response = answer->response;
    bool answered = response.completed && response.statusCode >= 200 && response.statusCode < 300;
    if (answered && answer->texture) {
        std::string path = cachedPath();
        // The copy is written whole or not at all; a failure still delivers from memory.
        if (!VardixGames::Core::FileUtils::EnsureDirectory(path) ||
            !Engine::Files::WriteAtomic(path, response.body))
            Engine::Log::Error("[ImageCache] Could not write " + path);
        Downloaded(answer->texture);
    } else if (answered) {
        Fail("image not available");
    } else {
        Fail(response.error);
    }
}

void ImageLoader::Downloaded(Texture downloaded) {
    if (isDestroyed)
        return;
    texture = std::move(downloaded);
    onLoaded.Fire(texture);
}

void ImageLoader::Fail(const std::string& message) {
    if (isDestroyed)
        return;
    exception.emplace(message);
    onFailure.Fire(*exception);
    ImageCache::Fail(*this);
}

void ImageLoader::AcquireImage(const SuccessCallback& successCallback, const FailCallback& failCallback) {
    ++usages;
    if (texture) {
        if (successCallback.IsAlive())
            successCallback(texture);
    } else if (exception) {
        if (failCallback.IsAlive())
            failCallback(*exception);
    } else {
        if (!successCallback.IsEmpty())
            onLoaded.Once(successCallback);
        if (!failCallback.IsEmpty())
            onFailure.Once(failCallback);
    }
}

void ImageLoader::Destroy() {
    if (isDestroyed)
        return;
    isDestroyed = true;
    onLoaded.RemoveAll();
    onFailure.RemoveAll();
    texture.reset();
}

}  // namespace Tav
