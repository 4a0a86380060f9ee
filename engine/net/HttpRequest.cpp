#include "engine/net/HttpRequest.h"

#include <strings.h>

#include "engine/net/UrlEncoding.h"

namespace Engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    if (!contentType.empty())
        request.SetHeader("Content-Type", std::move(contentType));
    return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return Post(std::move(url), std::move(json), "application/json");
}

HttpRequest HttpRequest::PostForm(std::string url, const Fields& fields) {
    return Post(std::move(url), UrlEncoding::EncodeForm(fields), "application/x-www-form-urlencoded");
}

HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& header : headers) {
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0) {
            header.second = std::move(value);
            return *this;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::SetTimeout(double seconds) {
    timeoutSeconds = seconds;
    return *this;
}

HttpRequest& HttpRequest::SetBodyLimit(std::size_t bytes) {
    bodyLimit = bytes;
    return *this;
}

}  // namespace Engine
