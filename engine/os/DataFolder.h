#pragma once
// Where the game keeps its files: $XDG_DATA_HOME/wordcards, else ~/.local/share/wordcards.

#include <filesystem>

namespace Engine {

class DataFolder {
public:
    // Created (owner-only) when missing.
    static std::filesystem::path Path();
};

}  // namespace Engine
