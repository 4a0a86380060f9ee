#pragma once
// Writes an edited level into its chapter file of the assets the game reads ("Levels/Ru" or
// "Levels/En"): the chapter file holding the level's number gets that level in its place, a level
// no chapter file holds starts a chapter of its own, numbered after the largest chapter id. Only the files
// are read, never the levels manager's chapters, so chapters made at run time, level replacements and custom
// levels never end up in a file.

#include <cstdint>
#include <filesystem>
#include <string>

#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/LevelData.h"

namespace Game {

class ChapterWriter {
public:
    static constexpr const char* PathError =
        "[LevelConfigPanel] Can't save chapters, incorrect levels editor path";
    // How far a new chapter's name reaches past its one level.
    static constexpr std::int32_t NewChapterSpan = 50;

    // The file written, or the line (also logged) that says why nothing was.
    struct Result {
        std::string fileName;
        std::string error;

        bool Saved() const { return error.empty(); }
    };

    // `language` is the editor's, "ru" or "en".
    explicit ChapterWriter(const std::string& language);

    // A level numbered below 1 or without cards is refused.
    Result Save(const Scheme::LevelData& level) const;

    // "chapter_{id}_lv{first}-{last}.json": a chapter's smallest and greatest level, which every
    // shipped chapter file is named by; a new chapter reaches from its level to NewChapterSpan on.
    static std::string FileName(std::int32_t chapterId, std::int32_t first, std::int32_t last);

    // The assets folder the chapters are written to.
    std::filesystem::path Folder() const;

private:
    // The chapter the level goes into, with the level in it, and the name of its file.
    struct Target {
        Scheme::ChapterData chapter;
        std::string fileName;
    };

    Target Place(const Scheme::LevelData& level) const;

    std::string resourceFolder_;
};

}  // namespace Game
