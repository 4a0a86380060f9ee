#pragma once
// Reads the shipped assets for the content tests: the assets folder comes from WC_ASSETS, the
// repository's sources sit beside it. JSON is parsed strictly: a member written twice is an error,
// since a reader would silently keep only one of the two values.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class AssetFiles {
public:
    static std::filesystem::path Root();
    static std::filesystem::path RepositoryRoot();

    // The whole file; fails the calling test and returns "" when it cannot be read.
    static std::string ReadText(const std::filesystem::path& path);

    // `resource` is a path below the assets folder without extension, as the game names it.
    static std::filesystem::path JsonPath(const std::string& resource);
    static nlohmann::ordered_json LoadJson(const std::string& resource);

    // Parses `text`; on a syntax error or a repeated member, `error` describes it and the result
    // is null.
    static nlohmann::ordered_json ParseStrict(const std::string& text, std::string& error);

    // Every regular file below `folder` whose extension is one of `extensions`, sorted.
    static std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                                         const std::vector<std::string>& extensions);
};
