#pragma once
// The loader of one remote picture: reads the device copy or downloads it (keeping a copy), and
// hands the texture to everybody who asked, counting its users.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Texture.h"
#include "libs/core/Signal.h"

namespace Tav {

class ImageLoader : public std::enable_shared_from_this<ImageLoader> {
public:
    using Texture = std::shared_ptr<Engine::Texture>;
    using SuccessCallback = Engine::Delegate<void(const Texture&)>;
    using FailCallback = Engine::Delegate<void(const std::runtime_error&)>;

    ImageLoader() = default;
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    std::string remoteFolder;
    std::string cacheFolder;
    std::string fileName;
    bool isDestroyed = false;
    int usages = 0;
    Texture texture;
    std::optional<std::runtime_error> exception;
    VardixGames::Core::Signal<const std::runtime_error&> onFailure;
    VardixGames::Core::Signal<const Texture&> onLoaded;

    std::string cachedName() const { return cacheFolder + fileName; }
    std::string cachedPath() const;
    std::string remoteUrl() const { return remoteFolder + fileName; }

    void Load(std::string name, std::string remote, std::string cache, bool redownload = false);
    void AcquireImage(const SuccessCallback& successCallback, const FailCallback& failCallback);
    void ReleaseImage() { --usages; }
    void Destroy();

private:
    Texture ReadFromDevice() const;
    Engine::Routine Download();
    void Downloaded(Texture downloaded);
    void Fail(const std::string& message);
};

}  // namespace Tav
