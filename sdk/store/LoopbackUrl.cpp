#include "sdk/store/LoopbackUrl.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Sdk {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        std::size_t end = host.find('.', start);
        if (end == std::string_view::npos)
            end = host.size();
        const std::string_view part = host.substr(start, end - start);
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit))
            return false;
        const int value = std::stoi(std::string(part));
        if (value > 255 || (parts == 0 && value != 127))
            return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

}  // namespace

bool LoopbackUrl::IsLoopback(std::string_view url) {
    const std::string text = Lower(url);
    std::string_view rest = text;
    if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else
        return false;
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos)
        return false;
    std::string_view host = authority;
    std::string_view port;
    if (host.starts_with("[")) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos)
            return false;
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
    } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        port = host.substr(colon);
        host = host.substr(0, colon);
    }
    if (!port.empty() &&
        (port.size() < 2 || port[0] != ':' || !std::all_of(port.begin() + 1, port.end(), ::isdigit)))
        return false;
    return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host);
}

}  // namespace Sdk
