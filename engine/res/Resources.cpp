#include "engine/res/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "engine/base/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct ResourcesState {
    std::optional<fs::path> root;
    std::unordered_map<std::string, Resources::Builder> builders;
};

ResourcesState& State() {
    static ResourcesState& state = *new ResourcesState;
    return state;
}

void LogMissing(std::string_view path) {
    Log::Warning("Resource " + std::string(path) + " not found!");
}

fs::path FindAssetsRoot() {
    if (const char* fromEnvironment = std::getenv("WC_ASSETS"); fromEnvironment && *fromEnvironment)
        return fs::path(fromEnvironment);
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    for (fs::path folder = error ? fs::current_path(error) : executable.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", error))
            return folder / "assets";
        if (folder == folder.parent_path())
            break;
    }
    return fs::path("assets");
}

// Where a safe path leads once symbolic links are followed, if that is still inside the assets.
std::optional<fs::path> InsideAssets(std::string_view relative) {
    std::error_code error;
    fs::path root = fs::weakly_canonical(Resources::AssetsRoot(), error);
    if (error)
        return std::nullopt;
    fs::path target = fs::weakly_canonical(root / relative, error);
    if (error)
        return std::nullopt;
    auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (rootEnd != root.end())
        return std::nullopt;
    return target;
}

std::optional<fs::path> ExistingFile(const std::string& relative) {
    std::error_code error;
    auto file = InsideAssets(relative);
    if (!file || !fs::is_regular_file(*file, error))
        return std::nullopt;
    return file;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool CheckPath(std::string_view path) {
    if (Resources::IsSafePath(path))
        return true;
    Log::Error("Resource path refused: " + std::string(path));
    return false;
}

}  // namespace

const std::vector<std::string>& Resources::TextExtensions() {
    static const std::vector<std::string> extensions{".json", ".txt", ""};
    return extensions;
}

const std::vector<std::string>& Resources::SpriteExtensions() {
    static const std::vector<std::string> extensions{".png", ".jpg", ".jpeg", ""};
    return extensions;
}

const std::vector<std::string>& Resources::FontExtensions() {
    static const std::vector<std::string> extensions{".ttf", ".otf", ""};
    return extensions;
}

const std::vector<std::string>& Resources::SoundExtensions() {
    static const std::vector<std::string> extensions{".ogg", ".wav", ".mp3", ""};
    return extensions;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/')
        return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    while (true) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        path.remove_prefix(slash + 1);
    }
}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           const std::vector<std::string>& extensions) {
    if (!CheckPath(path))
        return std::nullopt;
    for (const std::string& extension : extensions)
        if (auto file = ExistingFile(std::string(path) + extension))
            return file;
    return std::nullopt;
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) {
    auto file = Resolve(path, TextExtensions());
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!CheckPath(path))
        return std::nullopt;
    auto text = TryLoadText(path);
    if (!text)
        LogMissing(path);
    return text;
}

namespace {

std::optional<fs::path> ResolveLogged(std::string_view path, const std::vector<std::string>& extensions) {
    if (!CheckPath(path))
        return std::nullopt;
    auto file = Resources::Resolve(path, extensions);
    if (!file)
        LogMissing(path);
    return file;
}

}  // namespace

std::optional<fs::path> Resources::ResolveSprite(std::string_view path) {
    return ResolveLogged(path, SpriteExtensions());
}

std::optional<fs::path> Resources::ResolveSound(std::string_view path) {
    return ResolveLogged(path, SoundExtensions());
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    std::vector<std::string> paths;
    if (folder.ends_with('/'))
        folder.remove_suffix(1);
    if (!CheckPath(folder))
        return paths;
    std::error_code error;
    auto directory = InsideAssets(folder);
    if (!directory || !fs::is_directory(*directory, error))
        return paths;
    for (const auto& entry : fs::directory_iterator(*directory, error))
        if (entry.is_regular_file(error))
            paths.push_back(std::string(folder) + "/" + entry.path().stem().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Resources::RegisterBuilder(const std::string& path, const Builder& builder) {
    State().builders[path] = builder;
}

bool Resources::HasBuilder(const std::string& path) {
    return State().builders.contains(path);
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    auto found = State().builders.find(path);
    if (found == State().builders.end() || !found->second.IsAlive()) {
        LogMissing(path);
        return nullptr;
    }
    Builder builder = found->second;  // the builder may register others while it runs
    return builder(parent);
}

const fs::path& Resources::AssetsRoot() {
    auto& root = State().root;
    if (!root)
        root = FindAssetsRoot();
    return *root;
}

void Resources::SetAssetsRoot(const fs::path& root) {
    State().root = root;
}

void Resources::Reset() {
    State().root.reset();
    State().builders.clear();
}

}  // namespace Engine
