#pragma once
// Percent-encoding for URLs: one path segment from data (a word, an id), form fields, and the
// bytes of a whole URL that may not travel raw (non-ASCII, spaces, control characters).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class UrlEncoding {
public:
    // Every byte except the unreserved A-Z a-z 0-9 - . _ ~ becomes %XX, so "/", "?" or "#" in
    // data can never change the request; a segment of dots only ("..") is escaped whole, so it
    // cannot climb the path either. UTF-8 text is encoded byte by byte.
    static std::string PercentEncodeSegment(std::string_view segment);
    // application/x-www-form-urlencoded: name=value pairs joined by "&".
    static std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
    // Encodes only bytes that cannot appear raw in a URL, keeping its structure.
    static std::string EscapeUnsafeBytes(std::string_view url);
};

}  // namespace Engine
