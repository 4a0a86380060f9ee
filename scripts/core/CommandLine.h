#pragma once
// The game's command line: what the player asked for, or what is wrong with the arguments.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class CommandLine {
public:
    // One line per option, for --help and after a mistake.
    static constexpr std::string_view Usage =
        "Usage: wordcards [--headless] [--frames N] [--screenshot FILE] [--editor]\n"
        "  --headless          run without a window (60 frames a second) until quit, SIGINT or SIGTERM\n"
        "  --frames N          stop after N frames\n"
        "  --screenshot FILE   write a PNG of the last frame; needs a window, so not with --headless\n"
        "  --editor            open the level editor, on a store of its own (development builds)\n"
        "  --help              show this help and exit\n";

    // The arguments after the program's name.
    explicit CommandLine(const std::vector<std::string_view>& arguments);

    // Empty when the arguments make sense; otherwise what is wrong, for the player.
    const std::string& Error() const { return error_; }
    bool Help() const { return help_; }
    bool Headless() const { return headless_; }
    bool Editor() const { return editor_; }
    // Negative: until the game quits.
    std::int64_t Frames() const { return frames_; }
    const std::optional<std::string>& Screenshot() const { return screenshot_; }

private:
    void Parse(const std::vector<std::string_view>& arguments);

    std::string error_;
    bool help_ = false;
    bool headless_ = false;
    bool editor_ = false;
    std::int64_t frames_ = -1;
    std::optional<std::string> screenshot_;
};

}  // namespace Game
