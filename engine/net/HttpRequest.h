#pragma once
// One HTTP exchange to send: method, URL, headers, body and the time limit of the whole exchange.

#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    Fields headers;
    std::string body;
    // Covers connecting, sending, redirects and receiving; 0 means no limit.
    double timeoutSeconds = 30;

    static HttpRequest Get(std::string url);
    // Raw bytes; the content type becomes a header unless empty.
    static HttpRequest Post(std::string url, std::string body, std::string contentType = {});
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const Fields& fields);

    HttpRequest& SetHeader(std::string name, std::string value);
    HttpRequest& SetTimeout(double seconds);
};

}  // namespace Engine
