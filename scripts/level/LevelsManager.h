#pragma once
// The level content of the player's language: the chapter files, extended by repeated template
// chapters up to level 5000, the single custom levels and the pool of reuse levels beyond the
// chapters; which level a number means and which chapter holds it. A chapter file whose name gives
// its levels ("chapter_{id}_lv{first}-{last}") is read only when one of its levels or the chapter
// itself is first asked for, which keeps the start-up from parsing every chapter.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/core/Singleton.h"
#include "scripts/level/ChapterFileName.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/LevelData.h"

namespace Game {

class LevelsManager : public Core::Singleton<LevelsManager> {
public:
    static constexpr std::int32_t FirstReuseChapterId = 11;
    static constexpr std::int32_t ReuseChaptersAmount = 6;
    static constexpr std::int32_t FirstReuseChaptersLevel = 3000;
    static constexpr std::int32_t SecondReuseChaptersLevel = 5000;

    // Points the configuration's level replacements and the language change at this manager.
    LevelsManager();

    // When set and the language is "en", the chapters load from "Levels/<SubfolderEn>/".
    std::string SubfolderEn;

    // Loads the chapters of the profile language, then puts the configuration's replacements in.
    void Initialize();
    void LoadChapters();
    // The chapter files of that language as they are (the level editor's own language).
    void LoadChapters(const std::string& language);
    void InitReuseLevels(std::int32_t firstTemplateId, std::int32_t templatesAmount);
    void ExpandChapters(std::int32_t firstTemplateId, std::int32_t templatesAmount);

    // The level to play under the number (a copy above the chapters), or none.
    std::optional<Scheme::LevelData> GetLevel(std::int32_t levelNumber);
    // The first level of that number in the chapters (not the reuse levels beyond them), or null.
    const Scheme::LevelData* FindChapterLevel(std::int32_t levelNumber);
    // The chapter holding a level of that number, else the virtual extra chapter.
    const Scheme::ChapterData& GetChapter(const Scheme::LevelData& levelData);
    // The chapter of the profile's current level, else the virtual extra chapter.
    const Scheme::ChapterData& GetCurrentChapter();
    const Scheme::ChapterData& GetPreviousChapter();
    // The level comes right after the previous chapter's last one: a chapter other than the first
    // begins with it.
    bool OpensNewChapter(std::int32_t level);
    // The last chapter's copy numbered one above it, made once per load; an empty chapter 1 when
    // there are no chapters.
    const Scheme::ChapterData& GetVirtualExtraChapter();
    float GetChapterProgress(const Scheme::ChapterData& chapter) const;
    bool IsChapterAvailable(const Scheme::ChapterData& chapter) const;

    // A new list of the manager's own chapters, in order (every chapter file read).
    std::vector<const Scheme::ChapterData*> Chapters();
    // The chapters for changing levels in place (replacements, the editor's save), every file read.
    std::vector<Scheme::ChapterData>& EditableChapters();
    std::vector<Scheme::LevelData> CustomLevels() const { return customLevels_; }
    // The current level lies beyond the last level of the last chapter.
    bool IsItEndlessChaptersState();

private:
    // The one level number a custom level may stand in for, while it is the current level.
    static constexpr std::int32_t CustomLevelNumber = 22;

    // The smallest and the largest level number of a chapter; empty for a chapter without levels.
    struct Span {
        std::int32_t first = 1;
        std::int32_t last = 0;

        bool Covers(std::int32_t levelNumber) const { return first <= levelNumber && levelNumber <= last; }
    };

    // A chapter file placed by its name and not read yet.
    struct UnreadFile {
        std::string resource;
        ChapterFileName name;
    };

    struct Found {
        std::size_t chapter = 0;
        const Scheme::LevelData* level = nullptr;
    };

    // The chapter at that place, its file read first if it was not yet.
    Scheme::ChapterData& Read(std::size_t position);
    void ReadAll();
    // Each chapter's span, from its name while unread; rebuilt after any change.
    const std::vector<Span>& Spans();
    // The first level of that number in chapter order, as a walk through the chapters would find
    // it; reads only the chapters whose span covers the number.
    std::optional<Found> Find(std::int32_t levelNumber);
    const Scheme::LevelData* FindCustomLevel(std::int32_t levelNumber) const;
    // The number of the last level of the last chapter with levels; 0 without any.
    std::int32_t LastLevelNumber();
    // The language's folder of chapter files.
    std::string ChaptersFolder(const std::string& language) const;
    // The template chapters that exist and have levels; logs what is missing.
    std::vector<std::size_t> TemplatePositions(std::int32_t firstTemplateId, std::int32_t templatesAmount);

    // The language of the chapters loaded.
    std::string language_;
    std::vector<Scheme::ChapterData> chapters_;
    // Per place in chapters_ (those past its end are read): the file still to read, if any.
    std::vector<std::optional<UnreadFile>> unread_;
    std::vector<Scheme::LevelData> customLevels_;
    std::vector<std::size_t> reuseChapters_;
    std::vector<Scheme::LevelData> reuseLevels_;
    std::optional<Scheme::ChapterData> virtualExtraChapter_;
    std::vector<Span> spans_;
    // The highest level any span reaches.
    std::int32_t spansLastLevel_ = 0;
    bool indexStale_ = true;
};

}  // namespace Game
