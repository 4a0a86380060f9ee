#pragma once
// Whole-file reading, and writing that never leaves a half-written file behind: the bytes go to
// a temporary file beside the target, are flushed to disk, and replace the target by rename.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Files {
public:
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Creates missing parent folders. On failure the old file is untouched and the reason logged.
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace Engine
