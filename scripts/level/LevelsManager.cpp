#include "scripts/level/LevelsManager.h"

#include <algorithm>

#include "engine/base/Log.h"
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
using VardixGames::Json::JsonUtils;

bool HasLevels(const ChapterData& chapter) {
    return chapter.levels && !chapter.levels->empty();
}

std::int32_t CurrentLevel() {
    return Profile::levels->CurrentLevel();
}

}  // namespace

LevelsManager::LevelsManager() {
    Cfg::SetChapterSource([] { return &Instance().EditableChapters(); });
    ProfileSettings::reloadLevels = [] { Instance().Initialize(); };
}

void LevelsManager::Initialize() {
    LoadChapters();
    if (Cfg::replacements) {
        Cfg::replacements->ReplaceLevels(EditableChapters());
    }
}

void LevelsManager::LoadChapters() {
    const std::string language = Scheme::SchemeContext::Language();
    chapters_ = JsonUtils::LoadResources<ChapterData>(ChaptersFolder(language));
    std::stable_sort(chapters_.begin(), chapters_.end(),
                     [](const ChapterData& a, const ChapterData& b) { return a.chapterId < b.chapterId; });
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
                                                          std::int32_t templatesAmount) const {
    std::vector<std::size_t> positions;
    std::string missing;
    for (std::int32_t position = firstTemplateId; position < firstTemplateId + templatesAmount; ++position) {
        const auto index = static_cast<std::size_t>(position - 1);
        if (index >= chapters_.size()) {
            missing += " " + std::to_string(position) + " (no chapter)";
        } else if (!HasLevels(chapters_[index])) {
            missing += " " + std::to_string(position) + " (chapter " +
                       std::to_string(chapters_[index].chapterId) + " has no levels)";
        } else {
            positions.push_back(index);
        }
    }
    if (!missing.empty()) {
        Engine::Log::Error("[LevelsManager] The " + Scheme::SchemeContext::Language() + " chapters in " +
                           ChaptersFolder(Scheme::SchemeContext::Language()) + " (" +
                           std::to_string(chapters_.size()) +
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

std::int32_t LevelsManager::LastLevelNumber() const {
    auto last = std::find_if(chapters_.rbegin(), chapters_.rend(), HasLevels);
    return last == chapters_.rend() ? 0 : last->levels->back().level;
}

const std::unordered_map<std::int32_t, LevelsManager::Position>& LevelsManager::Index() {
    if (indexStale_) {
        index_.clear();
        for (std::size_t chapter = 0; chapter < chapters_.size(); ++chapter) {
            if (!chapters_[chapter].levels) {
                continue;
            }
            const std::vector<LevelData>& levels = *chapters_[chapter].levels;
            for (std::size_t level = 0; level < levels.size(); ++level) {
                // The first place wins, as in a walk through the chapters.
                index_.emplace(levels[level].level, Position{chapter, level});
            }
        }
        indexStale_ = false;
    }
    return index_;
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
    const auto& index = Index();
    if (auto found = index.find(levelNumber); found != index.end()) {
        return (*chapters_[found->second.chapter].levels)[found->second.level];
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

const ChapterData& LevelsManager::GetChapter(const LevelData& levelData) {
    const auto& index = Index();
    auto found = index.find(levelData.level);
    return found == index.end() ? GetVirtualExtraChapter() : chapters_[found->second.chapter];
}

const ChapterData& LevelsManager::GetCurrentChapter() {
    const std::int32_t current = CurrentLevel();
    auto found = std::find_if(chapters_.begin(), chapters_.end(), [current](const ChapterData& chapter) {
        return HasLevels(chapter) && chapter.levels->back().level >= current;
    });
    return found == chapters_.end() ? GetVirtualExtraChapter() : *found;
}

const ChapterData& LevelsManager::GetPreviousChapter() {
    const ChapterData& current = GetCurrentChapter();
    if (chapters_.empty()) {
        return current;
    }
    if (&current == &GetVirtualExtraChapter()) {
        return chapters_.back();
    }
    const auto position = static_cast<std::size_t>(&current - chapters_.data());
    return position == 0 ? current : chapters_[position - 1];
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
            virtualExtraChapter_ = chapters_.back().Copy();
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

std::vector<const ChapterData*> LevelsManager::Chapters() const {
    std::vector<const ChapterData*> chapters;
    chapters.reserve(chapters_.size());
    for (const ChapterData& chapter : chapters_) {
        chapters.push_back(&chapter);
    }
    return chapters;
}

std::vector<ChapterData>& LevelsManager::EditableChapters() {
    indexStale_ = true;
    return chapters_;
}

bool LevelsManager::IsItEndlessChaptersState() const {
    return CurrentLevel() > LastLevelNumber();
}

}  // namespace Game
