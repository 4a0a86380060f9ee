#pragma once
// The system clipboard, plain text. Without a video system (headless runs) it is a buffer of
// this process, so copy and paste still meet.

#include <string>
#include <string_view>

namespace Engine {

class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string_view text);
    // Empties this process's buffer (tests).
    static void Reset();
};

}  // namespace Engine
