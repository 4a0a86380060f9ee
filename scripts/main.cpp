// The game's entry: reads the command line and runs the game.

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0)
            continue;
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            long frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames < 0) {
                Engine::Log::Error(std::string("--frames needs a whole number, not ") + argv[i]);
                return 2;
            }
            continue;
        }
        Engine::Log::Error(std::string("Unknown argument ") + argv[i]);
        return 2;
    }
    return 0;
}
