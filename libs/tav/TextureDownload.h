#pragma once
// Downloads a picture and decodes it into a texture. A body that is no picture is a failure,
// never a crash.

#include <memory>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Texture.h"

namespace Tav {

class TextureDownload {
public:
    // The texture is none on any failure; the response's error then says why.
    using Callback =
        Engine::Delegate<void(const Engine::HttpResponse&, const std::shared_ptr<Engine::Texture>&)>;

    static Engine::HttpTransferId Get(std::string url, Callback onComplete, double timeoutSeconds = 30);
};

}  // namespace Tav
