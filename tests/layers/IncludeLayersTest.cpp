// The layers hold in every source file: the engine at the bottom, the stand-ins and the maker's
// modules on it, the game on top; only the engine sees SDL, libcurl and SQLite; and no two folders
// include each other, however long the way round.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom first: a file may include its own layer and those before it.
const std::vector<std::string> kLayers{"engine", "sdk", "libs", "scripts"};

struct Include {
    std::string file;  // relative to the source folder, e.g. "scripts/core/Cfg.h"
    int line = 0;
    std::string target;  // as written between the quotes or angle brackets
};

std::string TopFolder(const std::string& path) {
    return path.substr(0, path.find('/'));
}

std::string Folder(const std::string& path) {
    return fs::path(path).parent_path().generic_string();
}

std::optional<std::size_t> LayerOf(const std::string& path) {
    auto it = std::find(kLayers.begin(), kLayers.end(), TopFolder(path));
    if (it == kLayers.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - kLayers.begin());
}

bool IsEngineOnlyLibrary(const std::string& target) {
    return target.starts_with("SDL") || target.starts_with("curl/") || target.starts_with("sqlite3");
}

// Why the include breaks the layers; empty when it keeps them.
std::string Violation(const Include& include) {
    const std::optional<std::size_t> from = LayerOf(include.file);
    if (!from)
        return {};
    if (*from != 0 && IsEngineOnlyLibrary(include.target))
        return "only engine/ includes SDL, libcurl or SQLite";
    const std::optional<std::size_t> to = LayerOf(include.target);
    if (!to || *to <= *from)
        return {};
    return kLayers[*from] + "/ does not include " + kLayers[*to] + "/";
}

std::vector<Include> ReadIncludes(const fs::path& root) {
    static const std::regex directive(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> includes;
    for (const std::string& layer : kLayers) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / layer)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            std::ifstream in(path);
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                std::smatch match;
                if (std::regex_search(text, match, directive))
                    includes.push_back({fs::relative(path, root).generic_string(), number, match[1]});
            }
        }
    }
    std::sort(includes.begin(), includes.end(), [](const Include& a, const Include& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return includes;
}

// The folder graph: for each pair of folders, the first include that makes the edge.
using FolderGraph = std::map<std::string, std::map<std::string, Include>>;

FolderGraph FoldersOf(const std::vector<Include>& includes) {
    FolderGraph graph;
    for (const Include& include : includes) {
        if (!LayerOf(include.target))
            continue;
        const std::string from = Folder(include.file);
        const std::string to = Folder(include.target);
        if (from != to)
            graph[from].emplace(to, include);
    }
    return graph;
}

// One cycle of folders, as the includes that make it; empty when there is none.
std::vector<Include> FindCycle(const FolderGraph& graph) {
    std::map<std::string, int> state;  // 1 on the current path, 2 done
    std::vector<Include> path;
    std::vector<Include> cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        auto edges = graph.find(folder);
        if (edges != graph.end()) {
            for (const auto& [to, include] : edges->second) {
                path.push_back(include);
                if (state[to] == 1) {
                    auto start = std::find_if(path.begin(), path.end(),
                                              [&](const Include& i) { return Folder(i.file) == to; });
                    cycle.assign(start, path.end());
                    return true;
                }
                if (state[to] == 0 && visit(to))
                    return true;
                path.pop_back();
            }
        }
        state[folder] = 2;
        return false;
    };
    for (const auto& [folder, edges] : graph) {
        if (state[folder] == 0 && visit(folder))
            return cycle;
    }
    return {};
}

std::string Where(const Include& include) {
    return include.file + ":" + std::to_string(include.line) + ": #include " + include.target;
}

TEST(IncludeLayersTest, RulesFollowTheLayers) {
    struct Case {
        const char* file;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/app/SdlBackend.cpp", "SDL.h", true},
        {"engine/net/HttpClient.cpp", "curl/curl.h", true},
        {"engine/storage/SqliteStatement.h", "sqlite3.h", true},
        {"scripts/core/Cfg.h", "SDL.h", false},
        {"scripts/core/Cfg.h", "SDL_ttf.h", false},
        {"libs/net/Server.cpp", "curl/curl.h", false},
        {"sdk/store/Store.cpp", "sqlite3.h", false},
        {"scripts/core/Cfg.h", "string", true},
        {"engine/ui/Image.h", "engine/base/Delegate.h", true},
        {"engine/ui/Image.h", "sdk/ads/Ads.h", false},
        {"engine/ui/Image.h", "libs/core/Signal.h", false},
        {"engine/ui/Image.h", "scripts/core/Cfg.h", false},
        {"sdk/ads/Ads.h", "engine/app/Clock.h", true},
        {"sdk/ads/Ads.h", "libs/core/Signal.h", false},
        {"sdk/ads/Ads.h", "scripts/core/Cfg.h", false},
        {"libs/core/Signal.h", "sdk/ads/Ads.h", true},
        {"libs/core/Signal.h", "scripts/core/Cfg.h", false},
        {"scripts/core/Cfg.h", "libs/core/Signal.h", true},
        {"scripts/ads/Ads.h", "sdk/ads/Ads.h", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " -> " + c.target);
        EXPECT_EQ(Violation({c.file, 1, c.target}).empty(), c.allowed);
    }
}

TEST(IncludeLayersTest, CycleOfFoldersIsFound) {
    const std::vector<Include> includes{
        {"scripts/profile/Profile.h", 9, "scripts/feature/wheel/ProfileWheel.h"},
        {"scripts/feature/wheel/ProfileWheel.h", 6, "scripts/profile/ProfileBase.h"},
        {"scripts/profile/Profile.h", 10, "scripts/core/Cfg.h"},
    };
    const std::vector<Include> cycle = FindCycle(FoldersOf(includes));
    ASSERT_EQ(cycle.size(), 2u);
    EXPECT_EQ(Folder(cycle.front().file), Folder(cycle.back().target));
    EXPECT_TRUE(FindCycle(FoldersOf({includes[0], includes[2]})).empty());
}

TEST(IncludeLayersTest, NoSourceIncludesUpward) {
    const std::vector<Include> includes = ReadIncludes(WC_SOURCE_DIR);
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        const std::string violation = Violation(include);
        if (!violation.empty())
            ADD_FAILURE() << Where(include) << ": " << violation;
    }
}

TEST(IncludeLayersTest, NoFoldersIncludeEachOther) {
    const std::vector<Include> cycle = FindCycle(FoldersOf(ReadIncludes(WC_SOURCE_DIR)));
    for (const Include& include : cycle)
        ADD_FAILURE() << Where(include) << ": part of a loop of folders";
}

}  // namespace
