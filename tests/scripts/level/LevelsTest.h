#pragma once
// A fresh game for each level test: its own assets folder for fixture chapters (with the shipped
// configuration copied in when a test loads it), its own store, a virtual clock and a loaded
// profile in English.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/SystemInfo.h"
#include "engine/app/VirtualClock.h"
#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/calendar/Calendar.h"
#include "libs/calendar/CalendarData.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Singleton.h"
#include "libs/core/Stats.h"
#include "libs/core/Ticker.h"
#include "libs/lang/Lang.h"
#include "libs/tav/PanelManager.h"
#include "scripts/ads/AdsController.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/stats/VardixStats.h"
#include "scripts/ui/UI.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/FreshGame.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {

class LevelsTest : public ::testing::Test {
protected:
    LevelsTest() {
        std::filesystem::create_directories(testFolder.Path() / "assets");
        Engine::Resources::SetAssetsRoot(testFolder.Path() / "assets");
        testFolder.OpenStore();

        Scheme::ProfileData& profile = Cfg::profile.emplace();
        profile.startCoins = 100;
        profile.livesLimit = 5;
        profile.lifeRecoverySeconds = 1800;
        profile.ratingScoreStep = 10;
        Cfg::piggyBank.emplace();
        Cfg::calendar.emplace();
        Engine::SystemInfo::Facts facts = Engine::SystemInfo::Current();
        facts.languageCode = "en";
        Engine::SystemInfo::Set(facts);
        Profile::LoadSettings();
        Profile::LoadLocal();
    }

    ~LevelsTest() override { TestSupport::FreshGame::Reset(); }

    // A level record: its number, the words that tell fixtures apart and one card.
    static std::string LevelJson(std::int32_t level, const std::string& word) {
        return R"({"level":)" + std::to_string(level) + R"(,"words":[")" + word +
               R"("],"cards":[{"x":0,"y":0,"z":0,"letter":"A","special":""}]})";
    }

    // A chapter file under Levels/<folder>/ whose levels carry the word "<id>.<i>" (i from 0), in
    // the place of any earlier file of that chapter. With `namedChapterFiles` a chapter with levels
    // is named for its smallest and largest level, as shipped; otherwise "chapter_<id>".
    void WriteChapter(const std::string& folder, std::int32_t chapterId,
                      const std::vector<std::int32_t>& levels, bool wordScenarioAssistance = false) {
        std::string json = R"({"chapterId":)" + std::to_string(chapterId) + R"(,"wordScenarioAssistance":)" +
                           (wordScenarioAssistance ? "true" : "false") + R"(,"levels":[)";
        for (std::size_t i = 0; i < levels.size(); ++i) {
            json +=
                (i ? "," : "") + LevelJson(levels[i], std::to_string(chapterId) + "." + std::to_string(i));
        }
        WriteAsset(ChapterPath(folder, chapterId, levels), json + "]}");
    }

    // Where WriteChapter puts that chapter, with any earlier file of it removed.
    std::string ChapterPath(const std::string& folder, std::int32_t chapterId,
                            const std::vector<std::int32_t>& levels) {
        const std::string stem = "chapter_" + std::to_string(chapterId);
        const std::filesystem::path dir = testFolder.Path() / "assets" / "Levels" / folder;
        if (std::filesystem::exists(dir)) {
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                const std::string name = entry.path().stem().string();
                if (name == stem || name.starts_with(stem + "_lv"))
                    std::filesystem::remove(entry.path());
            }
        }
        std::string name = stem;
        if (namedChapterFiles && !levels.empty()) {
            auto [first, last] = std::minmax_element(levels.begin(), levels.end());
            name += "_lv" + std::to_string(*first) + "-" + std::to_string(*last);
        }
        return "Levels/" + folder + "/" + name + ".json";
    }

    // `count` chapters numbered from 1 with `perChapter` levels each, numbered on from 1.
    void WriteChapters(const std::string& folder, std::int32_t count, std::int32_t perChapter) {
        for (std::int32_t chapter = 1; chapter <= count; ++chapter) {
            std::vector<std::int32_t> levels;
            for (std::int32_t i = 1; i <= perChapter; ++i) {
                levels.push_back((chapter - 1) * perChapter + i);
            }
            WriteChapter(folder, chapter, levels);
        }
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((testFolder.Path() / "assets" / path).parent_path());
        std::ofstream(testFolder.Path() / "assets" / path, std::ios::trunc) << text;
    }

    // The shipped configuration and texts, for tests that run Cfg::Init or a language change.
    void CopyShippedConfiguration() {
        const char* shipped = std::getenv("WC_ASSETS");
        const std::filesystem::path from = shipped ? shipped : "assets";
        for (const char* folder : {"Configs", "Lang"}) {
            std::filesystem::copy(from / folder, testFolder.Path() / "assets" / folder,
                                  std::filesystem::copy_options::recursive);
        }
    }

    static void SetCurrentLevel(std::int32_t level) { Profile::levels->data->currentLevel = level; }

    // The frame driver comes first: it starts the fresh game the rest is set up in.
    bool uiHooked_ = (TestSupport::UseUiInFrameDriver(), true);
    TestSupport::FrameDriver driver;
    Engine::VirtualClock& clock = driver.Clock();
    TestSupport::TestFolder testFolder;
    bool namedChapterFiles = false;
};

}  // namespace Game
