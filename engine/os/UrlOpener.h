#pragma once
// Opens a URL with the desktop's handler (xdg-open). Only https and market links to a host, plain
// http to this machine (127.0.0.1 or localhost) and
// mailto links to one address with at most a subject and a body are passed on, as one argument of
// a directly started program: no shell ever sees the text, and nothing in it reads as an option.

#include <string>
#include <string_view>

namespace Engine {

class UrlOpener {
public:
    // False when the URL is refused or the opener could not be started.
    static bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);
    // The program started with the URL as its only argument, looked up in PATH when it has no
    // slash. Tests point it at a recorder.
    static void SetOpenerProgram(std::string program);
    // Back to the desktop's handler (tests).
    static void Reset();
};

}  // namespace Engine
