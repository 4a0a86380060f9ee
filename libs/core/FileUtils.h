#pragma once
// Folder helper for files the game writes.

#include <filesystem>
#include <system_error>

namespace VardixGames::Core {

class FileUtils {
public:
    // Creates the folder part of `filePath` when it does not exist; false when that fails.
    static bool EnsureDirectory(const std::filesystem::path& filePath) {
        std::filesystem::path folder = filePath.parent_path();
        if (folder.empty())
            return true;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return !error;
    }
};

}  // namespace VardixGames::Core
