#pragma once
// One HTTP exchange to send: method, URL, headers, body, the time limit of the whole exchange and
// the size limit of the answer's body.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::size_t DefaultBodyLimit = 16 * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    Fields headers;
    std::string body;
    // Covers connecting, sending, redirects, receiving and decoding; 0 means no limit.
    double timeoutSeconds = 30;
    // The most bytes of body accepted, counted as they are decoded (after decompression); a longer
    // answer is aborted and fails.
    std::size_t bodyLimit = DefaultBodyLimit;

    static HttpRequest Get(std::string url);
    // Raw bytes; the content type becomes a header unless empty.
    static HttpRequest Post(std::string url, std::string body, std::string contentType = {});
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const Fields& fields);

    HttpRequest& SetHeader(std::string name, std::string value);
    HttpRequest& SetTimeout(double seconds);
    HttpRequest& SetBodyLimit(std::size_t bytes);
};

}  // namespace Engine
