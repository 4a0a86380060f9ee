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
    static State state;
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

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c != 0x7f; });
    std::string scheme = SchemeOf(url);
    return printable && (scheme == "https" || scheme == "mailto" || scheme == "market");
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

}  // namespace Engine
