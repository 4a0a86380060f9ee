#include "engine/os/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"

extern char** environ;

namespace Engine {
namespace {

struct State {
    std::string program = "xdg-open";
    std::vector<pid_t> running;
};

State& Opener() {
    static State& state = *new State;
    return state;
}

// Openers finish on their own; collect the ones that did so they leave no zombies.
void ReapFinished() {
    auto& running = Opener().running;
    std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::string SchemeOf(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string scheme(url.substr(0, colon));
    bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                 std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                     return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                 });
    if (!valid)
        return {};
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Dot-separated labels of letters, digits and inner hyphens.
bool IsHostName(std::string_view host) {
    if (host.empty())
        return false;
    for (std::size_t start = 0; start <= host.size();) {
        std::size_t dot = std::min(host.find('.', start), host.size());
        std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.front() == '-' || label.back() == '-' ||
            !std::all_of(label.begin(), label.end(), [](char c) { return IsAsciiAlnum(c) || c == '-'; }))
            return false;
        start = dot + 1;
    }
    return true;
}

// "//host[:port]" and then a path, query or fragment; user names are not accepted.
bool HasHost(std::string_view rest) {
    if (!rest.starts_with("//"))
        return false;
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string_view host = authority.substr(0, authority.find(':'));
    std::string_view port = authority.substr(host.size());
    bool portValid = port.empty() ||
                     (port.size() > 1 &&
                      std::all_of(port.begin() + 1, port.end(), [](char c) { return c >= '0' && c <= '9'; }));
    return IsHostName(host) && portValid;
}

// The development server's pages: plain http only to this machine.
bool IsLoopbackHost(std::string_view rest) {
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string_view host = authority.substr(0, authority.find(':'));
    return host == "127.0.0.1" || host == "localhost";
}

bool IsMailAddress(std::string_view address) {
    constexpr std::string_view marks = "!#$&'*+/=^_`{|}~.-";
    std::size_t at = address.find('@');
    if (at == 0 || at == std::string_view::npos)
        return false;
    std::string_view local = address.substr(0, at);
    std::string_view domain = address.substr(at + 1);
    return std::all_of(local.begin(), local.end(),
                       [&](char c) { return IsAsciiAlnum(c) || marks.find(c) != std::string_view::npos; }) &&
           domain.find('.') != std::string_view::npos && IsHostName(domain);
}

// One address, and no fields but the subject and the body: a mail handler must not be told to add
// recipients or attach files.
bool IsPlainMail(std::string_view rest) {
    std::size_t question = rest.find('?');
    if (!IsMailAddress(rest.substr(0, question)))
        return false;
    if (question == std::string_view::npos)
        return true;
    std::string_view fields = rest.substr(question + 1);
    for (std::size_t start = 0; start <= fields.size();) {
        std::size_t end = std::min(fields.find('&', start), fields.size());
        std::string_view field = fields.substr(start, end - start);
        std::string name(field.substr(0, field.find('=')));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (name != "subject" && name != "body")
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c != 0x7f; });
    std::string scheme = SchemeOf(url);
    if (!printable || scheme.empty())
        return false;
    // What follows the scheme must never read as an option to the handler.
    std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.starts_with("-"))
        return false;
    if (scheme == "https" || scheme == "market")
        return HasHost(rest);
    if (scheme == "http")
        return HasHost(rest) && IsLoopbackHost(rest);
    return scheme == "mailto" && IsPlainMail(rest);
}

bool UrlOpener::Open(std::string_view url) {
    ReapFinished();
    if (!IsAllowed(url)) {
        std::string scheme = SchemeOf(url);
        Log::Warning("[UrlOpener] Refused to open a link" +
                     (scheme.empty() ? std::string() : " of scheme " + scheme));
        return false;
    }
    State& state = Opener();
    std::string argument(url);
    char* argv[] = {state.program.data(), argument.data(), nullptr};
    // The opener (and the browser it may become) inherits none of the game's files or sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, state.program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("[UrlOpener] Cannot start " + state.program);
        return false;
    }
    state.running.push_back(pid);
    return true;
}

void UrlOpener::SetOpenerProgram(std::string program) {
    Opener().program = std::move(program);
}

void UrlOpener::Reset() {
    ReapFinished();
    Opener().program = State{}.program;
}

}  // namespace Engine
