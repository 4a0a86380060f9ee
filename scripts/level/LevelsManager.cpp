#include "scripts/level/LevelsManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "libs/core/StringUtils.h"
#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/LevelReplacementData.h"
#include "scripts/scheme/SchemeContext.h"

namespace Game {

namespace {

using Scheme::ChapterData;
using Scheme::LevelData;
using VardixGames::Core::StringUtils;
using VardixGames::Json::JsonError;
using VardixGames::Json::JsonUtils;

bool HasLevels(const ChapterData& chapter) {
    return chapter.levels && !chapter.levels->empty();
}

std::int32_t CurrentLevel() {
    return Profile::levels->CurrentLevel();
}

// The record of a chapter file; a file that is not a chapter raises, named in the log.
std::optional<ChapterData> ReadChapterFile(const std::string& resource) {
    try {
        return JsonUtils::LoadResource<ChapterData>(resource);
    } catch (const JsonError& error) {
        Engine::Log::Error("[LevelsManager] The chapter file " + resource +
                           " cannot be read: " + error.what());
        throw;
    }
}

std::string Describe(const std::optional<ChapterData>& chapter) {
    if (!chapter) {
        return "no chapter";
    }
    std::string text = "chapter " + std::to_string(chapter->chapterId);
    return text + (HasLevels(*chapter) ? ", levels " + chapter->GetLevelsRange() : " without levels");
}

// The chapter was placed by its name, so a file that says otherwise is worth a line in the log.
void CheckAgainstName(const std::string& resource, const ChapterFileName& name,
                      const std::optional<ChapterData>& chapter) {
    const std::string named = std::to_string(name.firstLevel) + " - " + std::to_string(name.lastLevel);
    if (chapter && chapter->chapterId == name.chapterId && chapter->GetLevelsRange() == named) {
        return;
    }
    Engine::Log::Error("[LevelsManager] The chapter file " + resource + " holds " + Describe(chapter) +
                       ", not chapter " + std::to_string(name.chapterId) + ", levels " + named +
                       " as its name says");
}

}  // namespace

LevelsManager::LevelsManager() {
    Cfg::SetChapterSource([] { return &Instance().EditableChapters(); });
    ProfileSettings::reloadLevels = [] { Instance().Initialize(); };
}

void LevelsManager::Initialize() {
    LoadChapters();
    if (Cfg::replacements) {
        Cfg::replacements->ReplaceLevels([this] { return &EditableChapters(); });
    }
}

void LevelsManager::LoadChapters() {
    LoadChapters(Scheme::SchemeContext::Language());
}

void LevelsManager::LoadChapters(const std::string& language) {
    language_ = language;
    struct Entry {
        ChapterData chapter;
        std::optional<UnreadFile> file;
    };
    std::vector<Entry> entries;
    for (const std::string& resource : Engine::Resources::ListFolder(ChaptersFolder(language))) {
        if (std::optional<ChapterFileName> name = ChapterFileName::Parse(resource)) {
            Entry& entry = entries.emplace_back();
            entry.chapter.chapterId = name->chapterId;
            entry.file = UnreadFile{resource, *name};
        } else if (std::optional<ChapterData> chapter = ReadChapterFile(resource)) {
            entries.push_back({std::move(*chapter), std::nullopt});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.chapter.chapterId < b.chapter.chapterId;
    });
    chapters_.clear();
    unread_.clear();
    for (Entry& entry : entries) {
        chapters_.push_back(std::move(entry.chapter));
        unread_.push_back(std::move(entry.file));
    }
    customLevels_ =
        JsonUtils::LoadResources<LevelData>("Levels/Custom/" + StringUtils::FirstCharToUpper(language) + "/");
    // A new language's chapters get their own virtual chapter.
    virtualExtraChapter_.reset();
    indexStale_ = true;
    ExpandChapters(FirstReuseChapterId, ReuseChaptersAmount);
}

std::string LevelsManager::ChaptersFolder(const std::string& language) const {
    if (language == "en" && !SubfolderEn.empty()) {
        return "Levels/" + SubfolderEn + "/";
    }
    return "Levels/" + StringUtils::FirstCharToUpper(language) + "/";
}

std::vector<std::size_t> LevelsManager::TemplatePositions(std::int32_t firstTemplateId,
                                                          std::int32_t templatesAmount) {
    std::vector<std::size_t> positions;
    std::string missing;
    for (std::int32_t position = firstTemplateId; position < firstTemplateId + templatesAmount; ++position) {
        const auto index = static_cast<std::size_t>(position - 1);
        if (index >= chapters_.size()) {
            missing += " " + std::to_string(position) + " (no chapter)";
        } else if (!HasLevels(Read(index))) {
            missing += " " + std::to_string(position) + " (chapter " +
                       std::to_string(chapters_[index].chapterId) + " has no levels)";
        } else {
            positions.push_back(index);
        }
    }
    if (!missing.empty()) {
        Engine::Log::Error("[LevelsManager] The " + language_ + " chapters in " + ChaptersFolder(language_) +
                           " (" + std::to_string(chapters_.size()) +
                           " loaded) lack the reuse templates at positions" + missing);
    }
    return positions;
}

void LevelsManager::InitReuseLevels(std::int32_t firstTemplateId, std::int32_t templatesAmount) {
    reuseChapters_ = TemplatePositions(firstTemplateId, templatesAmount);
    reuseLevels_.clear();
    for (std::size_t position : reuseChapters_) {
        for (const LevelData& level : *chapters_[position].levels) {
            reuseLevels_.push_back(level.Copy());
        }
    }
}

void LevelsManager::ExpandChapters(std::int32_t firstTemplateId, std::int32_t templatesAmount) {
    InitReuseLevels(firstTemplateId, templatesAmount);
    if (reuseChapters_.empty()) {
        return;
    }
    const auto count = static_cast<std::int32_t>(reuseChapters_.size());
    std::int32_t number = LastLevelNumber();
    while (number < SecondReuseChaptersLevel) {
        const std::int32_t lastId = chapters_.back().chapterId;
        // Non-negative even when fewer templates than positions leave a chapter number below them.
        const std::int32_t t = ((lastId - firstTemplateId + 1) % count + count) % count;
        std::vector<std::size_t> templates;
        if (number < FirstReuseChaptersLevel) {
            templates = {reuseChapters_[t]};
        } else {
            const std::int32_t u = (t + t % 2) % count;
            templates = {reuseChapters_[u], reuseChapters_[(u + 1) % count]};
        }
        ChapterData chapter;
        chapter.chapterId = lastId + 1;
        chapter.wordScenarioAssistance = chapters_[templates.front()].wordScenarioAssistance;
        chapter.levels.emplace();
        for (std::size_t position : templates) {
            for (const LevelData& level : *chapters_[position].levels) {
                LevelData copy = level.Copy();
                copy.level = ++number;
                chapter.levels->push_back(std::move(copy));
            }
        }
        chapters_.push_back(std::move(chapter));
    }
    indexStale_ = true;
}

ChapterData& LevelsManager::Read(std::size_t position) {
    if (position < unread_.size() && unread_[position]) {
        const UnreadFile& file = *unread_[position];
        std::optional<ChapterData> chapter = ReadChapterFile(file.resource);
        CheckAgainstName(file.resource, file.name, chapter);
        if (chapter) {
            chapters_[position] = std::move(*chapter);
        }
        unread_[position].reset();
        indexStale_ = true;
    }
    return chapters_[position];
}

void LevelsManager::ReadAll() {
    for (std::size_t position = 0; position < unread_.size(); ++position) {
        Read(position);
    }
    unread_.clear();
}

std::int32_t LevelsManager::LastLevelNumber() {
    for (std::size_t position = chapters_.size(); position-- > 0;) {
        if (const ChapterData& chapter = Read(position); HasLevels(chapter)) {
            return chapter.levels->back().level;
        }
    }
    return 0;
}

const std::vector<LevelsManager::Span>& LevelsManager::Spans() {
    if (indexStale_) {
        spans_.clear();
        spansLastLevel_ = 0;
        for (std::size_t position = 0; position < chapters_.size(); ++position) {
            Span& span = spans_.emplace_back();
            if (position < unread_.size() && unread_[position]) {
                span = {unread_[position]->name.firstLevel, unread_[position]->name.lastLevel};
            } else if (const ChapterData& chapter = chapters_[position]; HasLevels(chapter)) {
                auto [first, last] = std::minmax_element(
                    chapter.levels->begin(), chapter.levels->end(),
                    [](const LevelData& a, const LevelData& b) { return a.level < b.level; });
                span = {first->level, last->level};
            }
            spansLastLevel_ = std::max(spansLastLevel_, span.last);
        }
        indexStale_ = false;
    }
    return spans_;
}

std::optional<LevelsManager::Found> LevelsManager::Find(std::int32_t levelNumber) {
    for (std::size_t position = 0; position < chapters_.size(); ++position) {
        if (!Spans()[position].Covers(levelNumber)) {
            continue;
        }
        if (const LevelData* level = Read(position).GetLevel(levelNumber)) {
            return Found{position, level};
        }
    }
    return std::nullopt;
}

const LevelData* LevelsManager::FindCustomLevel(std::int32_t levelNumber) const {
    auto found = std::find_if(customLevels_.begin(), customLevels_.end(),
                              [levelNumber](const LevelData& level) { return level.level == levelNumber; });
    return found == customLevels_.end() ? nullptr : &*found;
}

std::optional<LevelData> LevelsManager::GetLevel(std::int32_t levelNumber) {
    if (levelNumber == CustomLevelNumber && CurrentLevel() == CustomLevelNumber) {
        if (const LevelData* custom = FindCustomLevel(levelNumber)) {
            return *custom;
        }
    }
    if (std::optional<Found> found = Find(levelNumber)) {
        return *found->level;
    }
    if (levelNumber > SecondReuseChaptersLevel && !reuseLevels_.empty()) {
        const auto reuse =
            static_cast<std::size_t>(levelNumber - SecondReuseChaptersLevel - 1) % reuseLevels_.size();
        LevelData copy = reuseLevels_[reuse].Copy();
        copy.level = levelNumber;
        return copy;
    }
    Engine::Log::Error("Level " + std::to_string(levelNumber) + " not found");
    return std::nullopt;
}

const LevelData* LevelsManager::FindChapterLevel(std::int32_t levelNumber) {
    // Past every chapter's span (the endless levels) no chapter needs a look.
    Spans();
    if (levelNumber > spansLastLevel_) {
        return nullptr;
    }
    std::optional<Found> found = Find(levelNumber);
    return found ? found->level : nullptr;
}

const ChapterData& LevelsManager::GetChapter(const LevelData& levelData) {
    std::optional<Found> found = Find(levelData.level);
    return found ? chapters_[found->chapter] : GetVirtualExtraChapter();
}

const ChapterData& LevelsManager::GetCurrentChapter() {
    const std::int32_t current = CurrentLevel();
    for (std::size_t position = 0; position < chapters_.size(); ++position) {
        // A chapter whose largest level is below the current one cannot end at or above it.
        if (Spans()[position].last < current) {
            continue;
        }
        if (const ChapterData& chapter = Read(position);
            HasLevels(chapter) && chapter.levels->back().level >= current) {
            return chapter;
        }
    }
    return GetVirtualExtraChapter();
}

const ChapterData& LevelsManager::GetPreviousChapter() {
    const ChapterData& current = GetCurrentChapter();
    if (chapters_.empty()) {
        return current;
    }
    if (&current == &GetVirtualExtraChapter()) {
        return Read(chapters_.size() - 1);
    }
    const auto position = static_cast<std::size_t>(&current - chapters_.data());
    return position == 0 ? current : Read(position - 1);
}

bool LevelsManager::OpensNewChapter(std::int32_t level) {
    const ChapterData& previous = GetPreviousChapter();
    return &previous != &GetCurrentChapter() && level != 1 && HasLevels(previous) &&
           level == previous.levels->back().level + 1;
}

const ChapterData& LevelsManager::GetVirtualExtraChapter() {
    if (!virtualExtraChapter_) {
        if (chapters_.empty()) {
            virtualExtraChapter_.emplace().chapterId = 1;
        } else {
            virtualExtraChapter_ = Read(chapters_.size() - 1).Copy();
            virtualExtraChapter_->chapterId += 1;
        }
    }
    return *virtualExtraChapter_;
}

float LevelsManager::GetChapterProgress(const ChapterData& chapter) const {
    if (!HasLevels(chapter)) {
        return 0.0F;
    }
    std::int32_t stars = 0;
    for (const LevelData& level : *chapter.levels) {
        stars += Profile::levels->GetLevelStars(level.level);
    }
    return static_cast<float>(stars) / static_cast<float>(3 * chapter.levels->size());
}

bool LevelsManager::IsChapterAvailable(const ChapterData& chapter) const {
    return HasLevels(chapter) && CurrentLevel() >= chapter.levels->front().level;
}

std::vector<const ChapterData*> LevelsManager::Chapters() {
    ReadAll();
    std::vector<const ChapterData*> chapters;
    chapters.reserve(chapters_.size());
    for (const ChapterData& chapter : chapters_) {
        chapters.push_back(&chapter);
    }
    return chapters;
}

std::vector<ChapterData>& LevelsManager::EditableChapters() {
    ReadAll();
    indexStale_ = true;
    return chapters_;
}

bool LevelsManager::IsItEndlessChaptersState() {
    return CurrentLevel() > LastLevelNumber();
}

}  // namespace Game
