#include "engine/os/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace Engine {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool Fail(const std::filesystem::path& file, const char* step) {
    Log::Error("[Files] Cannot write " + file.string() + " (" + step + "): " + std::strerror(errno));
    return false;
}

}  // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return bytes;
}

bool Files::WriteAtomic(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    std::string name = ".";
    name.append(file.filename().string()).append(".XXXXXX");
    std::string temporary = (folder / name).string();
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(file, "temporary file");
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temporary.c_str(), file.c_str()) != 0) {
        Fail(file, ok ? "rename" : "write");
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is flushed.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

}  // namespace Engine
