#include "engine/os/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace Engine {
namespace {

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/tmp";
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    // The XDG base directory rules say relative values are to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base =
        xdg && *xdg == '/' ? std::filesystem::path(xdg) : HomeFolder() / ".local" / "share";
    std::filesystem::path folder = base / "wordcards";
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    } else if (error) {
        Log::Error("[DataFolder] Cannot create " + folder.string() + ": " + error.message());
    }
    return folder;
}

}  // namespace Engine
