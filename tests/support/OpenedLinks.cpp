#include "tests/support/OpenedLinks.h"

#include <fstream>
#include <thread>

#include "engine/os/UrlOpener.h"

namespace TestSupport {

OpenedLinks::OpenedLinks(const std::filesystem::path& folder) : record_(folder / "opened-links.txt") {
    const std::filesystem::path recorder = folder / "record-link.sh";
    {
        std::ofstream script(recorder);
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record_.string() << "'\n";
    }
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    Engine::UrlOpener::SetOpenerProgram(recorder.string());
}

OpenedLinks::~OpenedLinks() {
    Engine::UrlOpener::Reset();
}

std::vector<std::string> OpenedLinks::Await(std::size_t count, std::chrono::milliseconds timeout) const {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    std::vector<std::string> links = Read();
    while (links.size() < count && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        links = Read();
    }
    return links;
}

std::vector<std::string> OpenedLinks::Read() const {
    std::vector<std::string> links;
    std::ifstream in(record_);
    for (std::string line; std::getline(in, line);)
        links.push_back(line);
    return links;
}

}  // namespace TestSupport
