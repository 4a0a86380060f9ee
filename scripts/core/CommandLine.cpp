#include "scripts/core/CommandLine.h"

#include <charconv>

namespace Game {

CommandLine::CommandLine(const std::vector<std::string_view>& arguments) {
    Parse(arguments);
    if (error_.empty() && headless_ && screenshot_)
        error_ = "--screenshot needs a window; it cannot be used with --headless";
}

void CommandLine::Parse(const std::vector<std::string_view>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            help_ = true;
            return;
        }
        if (argument == "--headless") {
            headless_ = true;
            continue;
        }
        if (argument == "--editor") {
            editor_ = true;
            continue;
        }
        if (argument != "--frames" && argument != "--screenshot") {
            error_ = "unknown argument " + std::string(argument);
            return;
        }
        if (i + 1 == arguments.size()) {
            error_ = std::string(argument) + " needs a value";
            return;
        }
        std::string_view value = arguments[++i];
        if (argument == "--screenshot") {
            screenshot_ = std::string(value);
            continue;
        }
        std::int64_t frames = 0;
        auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), frames);
        if (value.empty() || failure != std::errc() || end != value.data() + value.size() || frames < 0) {
            error_ = "--frames needs a whole number, not " + std::string(value);
            return;
        }
        frames_ = frames;
    }
}

}  // namespace Game
