#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Builds the document like the default parser does and refuses a key that its object already has.
class StrictHandler : public nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>;

    StrictHandler(nlohmann::ordered_json& result, std::string& error) : Base(result, false), error_(error) {}

    bool start_object(std::size_t size) {
        keys_.emplace_back();
        return Base::start_object(size);
    }

    bool end_object() {
        keys_.pop_back();
        return Base::end_object();
    }

    bool key(string_t& name) {
        if (!keys_.back().insert(name).second) {
            error_ = "member \"" + name + "\" is written twice";
            return false;
        }
        return Base::key(name);
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = "at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }

private:
    std::vector<std::set<std::string>> keys_;
    std::string& error_;
};

}  // namespace

std::filesystem::path AssetFiles::Root() {
    const char* root = std::getenv("WC_ASSETS");
    return root ? std::filesystem::path(root) : std::filesystem::path("assets");
}

std::filesystem::path AssetFiles::RepositoryRoot() {
    return Root().parent_path();
}

std::string AssetFiles::ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::filesystem::path AssetFiles::JsonPath(const std::string& resource) {
    return Root() / (resource + ".json");
}

nlohmann::ordered_json AssetFiles::LoadJson(const std::string& resource) {
    std::string error;
    nlohmann::ordered_json json = ParseStrict(ReadText(JsonPath(resource)), error);
    if (!error.empty())
        ADD_FAILURE() << resource << ": " << error;
    return json;
}

nlohmann::ordered_json AssetFiles::ParseStrict(const std::string& text, std::string& error) {
    nlohmann::ordered_json result;
    error.clear();
    StrictHandler handler(result, error);
    if (!nlohmann::ordered_json::sax_parse(text, &handler) && error.empty())
        error = "unreadable JSON";
    return error.empty() ? result : nlohmann::ordered_json();
}

std::vector<std::filesystem::path> AssetFiles::FilesBelow(const std::filesystem::path& folder,
                                                          const std::vector<std::string>& extensions) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() &&
            std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}
