#include "libs/tav/TextureDownload.h"

namespace Tav {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::Texture;

Engine::HttpTransferId TextureDownload::Get(std::string url, Callback onComplete, double timeoutSeconds) {
    std::string name = url;
    auto decode = [onComplete = std::move(onComplete), name = std::move(name)](const HttpResponse& response) {
        if (!onComplete.IsAlive())
            return;
        std::shared_ptr<Texture> texture;
        if (response.completed && response.error.empty())
            texture = Texture::LoadBytes(response.body, name);
        if (texture || !response.error.empty()) {
            onComplete(response, texture);
            return;
        }
        HttpResponse failed = response;
        failed.error = "The answer is not a picture";
        onComplete(failed, nullptr);
    };
    return HttpClient::Send(HttpRequest::Get(std::move(url)).SetTimeout(timeoutSeconds),
                            Engine::HttpCallback(decode));
}

}  // namespace Tav
