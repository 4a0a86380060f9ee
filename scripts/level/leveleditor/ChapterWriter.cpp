#include "scripts/level/leveleditor/ChapterWriter.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/os/Files.h"
#include "engine/res/Resources.h"
#include "libs/core/StringUtils.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"

namespace Game {

namespace fs = std::filesystem;

namespace {

using Scheme::ChapterData;
using Scheme::LevelData;
using VardixGames::Json::JsonError;
using VardixGames::Json::JsonUtils;

// A chapter file that cannot be read stops the save: it might hold the level.
struct UnreadableChapter : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A chapter as its file holds it, with the file's name in the folder.
struct ChapterFile {
    ChapterData chapter;
    std::string fileName;
};

// The name in `folder` of the file a listed resource stands for: the first of the text extensions
// the resource reader tries that names an entry there.
std::string FileNameOf(const fs::path& folder, const std::string& resource) {
    const std::string stem = fs::path(resource).filename().string();
    for (const std::string& extension : Engine::Resources::TextExtensions()) {
        std::error_code error;
        if (fs::exists(fs::symlink_status(folder / (stem + extension), error))) {
            return stem + extension;
        }
    }
    return stem;
}

// The chapter files of the folder as the game reads them, in chapter order.
std::vector<ChapterFile> ReadChapters(const std::string& resourceFolder, const fs::path& folder) {
    std::vector<ChapterFile> files;
    for (const std::string& resource : Engine::Resources::ListFolder(resourceFolder)) {
        try {
            if (std::optional<ChapterData> chapter = JsonUtils::LoadResource<ChapterData>(resource)) {
                files.push_back({std::move(*chapter), FileNameOf(folder, resource)});
            }
        } catch (const JsonError& error) {
            throw UnreadableChapter("[LevelConfigPanel] Can't read the chapter file " + resource + ": " +
                                    error.what());
        }
    }
    std::stable_sort(files.begin(), files.end(), [](const ChapterFile& a, const ChapterFile& b) {
        return a.chapter.chapterId < b.chapter.chapterId;
    });
    return files;
}

// The folder with its links followed, when it exists.
std::optional<fs::path> ExistingFolder(const fs::path& folder) {
    std::error_code error;
    fs::path resolved = fs::canonical(folder, error);
    if (error || !fs::is_directory(resolved, error)) {
        return std::nullopt;
    }
    return resolved;
}

// Where the file lands once links are followed, when that is directly inside the folder.
std::optional<fs::path> ResolveInside(const fs::path& folder, const std::string& fileName) {
    std::optional<fs::path> inside = ExistingFolder(folder);
    std::error_code error;
    fs::path file = fs::weakly_canonical(folder / fileName, error);
    if (!inside || error || file.parent_path() != *inside) {
        return std::nullopt;
    }
    return file;
}

ChapterWriter::Result Refuse(std::string line) {
    Engine::Log::Error(line);
    return {.fileName = {}, .error = std::move(line)};
}

}  // namespace

ChapterWriter::ChapterWriter(const std::string& language)
    : resourceFolder_("Levels/" + VardixGames::Core::StringUtils::FirstCharToUpper(language)) {}

fs::path ChapterWriter::Folder() const {
    return Engine::Resources::AssetsRoot() / resourceFolder_;
}

std::string ChapterWriter::FileName(std::int32_t chapterId, std::int32_t first, std::int32_t last) {
    return "chapter_" + std::to_string(chapterId) + "_lv" + std::to_string(first) + "-" +
           std::to_string(last) + ".json";
}

ChapterWriter::Target ChapterWriter::Place(const LevelData& level) const {
    std::vector<ChapterFile> files = ReadChapters(resourceFolder_, Folder());
    for (ChapterFile& file : files) {
        if (LevelData* entry = file.chapter.GetLevel(level.level)) {
            *entry = level;
            // Back into its own file: a chapter first written under the new-chapter name would
            // otherwise gain a second file under its name by its levels.
            return {std::move(file.chapter), std::move(file.fileName)};
        }
    }
    std::int32_t largestId = 0;
    for (const ChapterFile& file : files) {
        largestId = std::max(largestId, file.chapter.chapterId);
    }
    Target target;
    target.chapter.chapterId = largestId + 1;
    target.chapter.levels.emplace().push_back(level);
    target.fileName = FileName(target.chapter.chapterId, level.level, level.level + NewChapterSpan);
    return target;
}

ChapterWriter::Result ChapterWriter::Save(const LevelData& level) const {
    // The editor opens on an empty level 0; saved, it would become a chapter the game expands from.
    if (level.level < 1 || !level.cards || level.cards->empty()) {
        return Refuse("[LevelConfigPanel] Can't save level " + std::to_string(level.level) +
                      ": a chapter level needs a number from 1 and at least one card");
    }
    if (!ExistingFolder(Folder())) {
        return Refuse(PathError);
    }
    Target target;
    try {
        target = Place(level);
    } catch (const UnreadableChapter& error) {
        return Refuse(error.what());
    }
    const std::optional<fs::path> file = ResolveInside(Folder(), target.fileName);
    if (!file) {
        return Refuse(PathError);
    }
    if (!Engine::Files::WriteAtomic(*file, JsonUtils::GetJsonStringPretty(target.chapter))) {
        return Refuse("[LevelConfigPanel] Can't write the chapter file " + target.fileName);
    }
    return {.fileName = target.fileName, .error = {}};
}

}  // namespace Game
