#pragma once
// Records the links the game hands to the desktop's URL opener while it lives: the opener is
// pointed at a small program that writes each link to a file in the given folder.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

class OpenedLinks {
public:
    explicit OpenedLinks(const std::filesystem::path& folder);
    // Back to the desktop's opener.
    ~OpenedLinks();
    OpenedLinks(const OpenedLinks&) = delete;
    OpenedLinks& operator=(const OpenedLinks&) = delete;

    // The links opened so far, once there are at least `count` of them or the time is up: the
    // opener runs on its own, so the file fills a moment later.
    std::vector<std::string> Await(std::size_t count,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

private:
    std::vector<std::string> Read() const;

    std::filesystem::path record_;
};

}  // namespace TestSupport
