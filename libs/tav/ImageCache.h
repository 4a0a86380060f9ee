#pragma once
// Pictures from a web server shared as textures: each is downloaded once, kept on the device for
// later runs and held in memory with a usage count until unused pictures are freed.

#include <memory>
#include <string>

#include "libs/tav/ImageLoader.h"

namespace Tav {

class ImageCache {
public:
    ImageCache() = delete;

    // Names that would leave the cache folder (a ".." part, a separator in the file name) are
    // refused with a log line and a failure.
    static void Get(const std::string& fileName, const std::string& cachedFolder,
                    const std::string& remoteFolder, const ImageLoader::SuccessCallback& onSuccess,
                    const ImageLoader::FailCallback& onFailure = {});
    static void Release(const std::string& fileName, const std::string& cachedFolder);
    static void ClearUnusedImages() { ClearUnusedImages(""); }
    // The pictures without users of one device folder, or of all for the empty folder.
    static void ClearUnusedImages(const std::string& cachedFolder);
    static void DebugInfo();
    static void Fail(ImageLoader& loader);

    // The loader of a picture, if the cache has it (tests and debug screens).
    static std::shared_ptr<ImageLoader> Find(const std::string& fileName, const std::string& cachedFolder);
    // Forgets every picture (tests).
    static void Reset();

private:
    static bool IsSafeName(const std::string& fileName, const std::string& cachedFolder);
};

}  // namespace Tav
