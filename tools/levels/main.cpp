// Writes the shipped chapter files of both languages: planned shapes and tutorial letters, each
// level checked over several seeds of the game's own generator before anything is written.
//   wc_levels [--out DIR] [--chapters N] [--levels-per-chapter N] [--seed N] [--check-seeds N]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "tests/scripts/level/GeneratorLanguage.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelPlanner.h"

namespace {

using namespace Game;

struct Options {
    std::string out = "assets/Levels";
    int chapters = 20;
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
    Testing::LoadLanguage(folder);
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

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const bool en = WriteLanguage(options, "En", "en");
    const bool ru = WriteLanguage(options, "Ru", "ru");
    return en && ru ? 0 : 1;
}
