// Writes the shipped chapter files of both languages: planned shapes and tutorial letters, each
// level checked over several seeds of the game's own generator before anything is written; then
// the chapters' pictures (the first two per language).
//   wc_levels [--out DIR] [--pictures DIR] [--chapters N] [--levels-per-chapter N] [--seed N]
//             [--check-seeds N]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/chapter/ChapterPicture.h"
#include "tools/levels/GeneratorLanguage.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelPlanner.h"

namespace {

using namespace Game;

struct Options {
    std::string out = "assets/Levels";
    std::string pictures = "assets/UI/Adventure/ChaptersSprite";
    int chapters = 40;
    int levelsPerChapter = 25;
    int seed = 1;
    int checkSeeds = 5;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--out")
            options.out = value;
        else if (name == "--pictures")
            options.pictures = value;
        else if (name == "--chapters")
            options.chapters = std::atoi(value.c_str());
        else if (name == "--levels-per-chapter")
            options.levelsPerChapter = std::atoi(value.c_str());
        else if (name == "--seed")
            options.seed = std::atoi(value.c_str());
        else if (name == "--check-seeds")
            options.checkSeeds = std::atoi(value.c_str());
        else {
            std::fprintf(stderr, "unknown option %s\n", name.c_str());
            std::exit(2);
        }
    }
    return options;
}

// Builds, checks and writes one language; false when a level fails its check.
bool WriteLanguage(const Options& options, const std::string& folder, const std::string& language) {
    Tools::LoadLanguage(folder);
    const Tools::LevelPlanner planner(language);
    std::vector<Scheme::ChapterData> chapters;
    bool ok = true;
    for (int id = 1; id <= options.chapters; ++id) {
        Scheme::ChapterData chapter;
        chapter.chapterId = id;
        chapter.levels.emplace();
        for (int i = 0; i < options.levelsPerChapter; ++i) {
            const int number = (id - 1) * options.levelsPerChapter + i + 1;
            Scheme::LevelData level = planner.Plan(number);
            for (const auto& problem :
                 Tools::LevelCheck::Check(level, planner.PlannedWords(number), language,
                                          options.seed + number * 1000, options.checkSeeds)) {
                std::fprintf(stderr, "%s %s\n", folder.c_str(), problem.c_str());
                ok = false;
            }
            chapter.levels->push_back(std::move(level));
        }
        chapters.push_back(std::move(chapter));
    }
    if (!ok)
        return false;
    const std::filesystem::path dir = std::filesystem::path(options.out) / folder;
    std::filesystem::create_directories(dir);
    for (const auto& chapter : chapters) {
        const auto& levels = *chapter.levels;
        const std::string name = "chapter_" + std::to_string(chapter.chapterId) + "_lv" +
                                 std::to_string(levels.front().level) + "-" +
                                 std::to_string(levels.back().level) + ".json";
        std::ofstream(dir / name) << VardixGames::Json::JsonUtils::GetJsonStringPretty(chapter);
    }
    std::printf("%s: %d chapters written to %s\n", folder.c_str(), options.chapters, dir.c_str());
    Cfg::Reset();
    return true;
}

// The pictures at the chapters' sprite paths: the first two chapters in each language, the rest once.
bool WritePictures(const Options& options) {
    std::set<std::string> paths;
    for (const char* language : {"en", "ru"}) {
        Scheme::SchemeContext::SetLanguageSource([language] { return std::string(language); });
        for (int id = 1; id <= options.chapters; ++id) {
            Scheme::ChapterData chapter;
            chapter.chapterId = id;
            paths.insert(chapter.GetBackgroundSpritePath());
        }
    }
    Scheme::SchemeContext::Reset();
    const std::filesystem::path dir = options.pictures;
    std::filesystem::create_directories(dir);
    for (const std::string& path : paths) {
        const auto key = ChapterBackgrounds::Parse(path);
        const std::filesystem::path file = dir / (std::filesystem::path(path).filename().string() + ".png");
        if (!key || !ChapterPicture::Draw(key->chapterId, key->language)->SavePng(file.string())) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return false;
        }
    }
    std::printf("%zu chapter pictures written to %s\n", paths.size(), dir.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const bool en = WriteLanguage(options, "En", "en");
    const bool ru = WriteLanguage(options, "Ru", "ru");
    return en && ru && WritePictures(options) ? 0 : 1;
}
