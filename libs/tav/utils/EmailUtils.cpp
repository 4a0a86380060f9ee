#include "libs/tav/utils/EmailUtils.h"

#include <idn2.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Utf8.h"

namespace Tav {

namespace {

bool IsBlank(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (!Engine::Utf8::IsWhiteSpace(Engine::Utf8::DecodeNext(text, i)))
            return false;
    return true;
}

// The end of the text for "$": the end itself or just before a final line feed.
std::size_t LineEnd(std::string_view text) {
    return !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size();
}

// Every label but a final one (the root) must be non-empty, as the platform's mapping demands;
// libidn2 lets empty labels through.
bool HasEmptyLabel(std::string_view name) {
    if (name.empty())
        return true;
    for (std::size_t start = 0;;) {
        std::size_t dot = name.find('.', start);
        if (dot == std::string_view::npos)
            return false;
        if (dot == start)
            return true;
        start = dot + 1;
        if (start == name.size())
            return false;
    }
}

std::optional<std::string> ToAscii(std::string_view domain) {
    // The converter reads a C string: a NUL inside would silently cut the domain short.
    if (domain.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string input(domain);
    char* output = nullptr;
    int status = idn2_to_ascii_8z(input.c_str(), &output, IDN2_NONTRANSITIONAL);
    std::unique_ptr<char, decltype(&std::free)> owned(output, &std::free);
    if (status != IDN2_OK || !output)
        return std::nullopt;
    std::string ascii(output);
    if (HasEmptyLabel(ascii))
        return std::nullopt;
    return ascii;
}

// "^[^@\s]+@[^@\s]+\.[^@\s]+$". Ignoring case changes nothing: no letter is named.
bool MatchesAddress(std::string_view text) {
    text = text.substr(0, LineEnd(text));
    std::size_t at = std::string_view::npos;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        char32_t c = Engine::Utf8::DecodeNext(text, i);
        if (Engine::Utf8::IsWhiteSpace(c))
            return false;
        if (c == U'@') {
            if (at != std::string_view::npos)
                return false;
            at = start;
        }
    }
    if (at == std::string_view::npos || at == 0)
        return false;
    // A dot with a character of the domain on either side.
    std::string_view domain = text.substr(at + 1);
    std::size_t dot = domain.find('.', 1);
    return dot != std::string_view::npos && dot + 1 < domain.size();
}

}  // namespace

std::optional<std::string> EmailUtils::NormalizeDomain(std::string_view email) {
    // "(@)(.+)$": the first "@" followed by at least one character, none of them a line feed,
    // up to the end or to a final line feed.
    for (std::size_t at = email.find('@'); at != std::string_view::npos; at = email.find('@', at + 1)) {
        std::size_t newline = email.find('\n', at + 1);
        std::size_t end = newline == std::string_view::npos ? email.size() : newline;
        if (end == at + 1 || (newline != std::string_view::npos && newline + 1 != email.size()))
            continue;
        auto ascii = ToAscii(email.substr(at + 1, end - at - 1));
        if (!ascii)
            return std::nullopt;
        return std::string(email.substr(0, at + 1)) + *ascii + std::string(email.substr(end));
    }
    return std::string(email);
}

bool EmailUtils::IsValidEmail(std::string_view email) {
    if (IsBlank(email))
        return false;
    auto normalized = NormalizeDomain(email);
    return normalized && MatchesAddress(*normalized);
}

}  // namespace Tav
