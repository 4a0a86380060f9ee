#pragma once
// The adventure map over fixture chapters on the shell: ten chapters of 150 levels (the last
// shipped level is 1500, too few chapters for the reuse templates), the map, the chapter screen
// and the pre-level popup registered, and the cards and cells read off the lists.

#include <cstdint>
#include <string>

#include "scripts/feature/adventure/AdventurePanel.h"
#include "scripts/feature/adventure/ChapterLevelsList.h"
#include "scripts/feature/adventure/ChapterLevelsPanel.h"
#include "scripts/feature/adventure/ChaptersList.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/ui/level/panels/LevelScreens.h"
#include "tests/scripts/level/LevelScreenFixture.h"

namespace Game::Feature::Adventure {

class AdventureFixture : public Testing::LevelScreenFixture {
protected:
    static constexpr std::int32_t Chapters = 10;
    static constexpr std::int32_t PerChapter = 150;

    AdventureFixture() {
        AdventurePanel::Register();
        ::Feature::Adventure::ChapterLevelsPanel::Register();
        LevelScreens::Register();
        // The shell's set-up pointed the resources back at the shipped assets.
        Engine::Resources::SetAssetsRoot(testFolder.Path() / "assets");
        WriteChapters("En", Chapters, PerChapter);
        LevelsManager::Instance().Initialize();
    }

    AdventurePanel* Map() { return dynamic_cast<AdventurePanel*>(UI::AdventurePanel.behaviour.Get()); }
    ::Feature::Adventure::ChapterLevelsPanel* ChapterScreen() {
        return dynamic_cast<::Feature::Adventure::ChapterLevelsPanel*>(UI::ChapterLevelPanel.behaviour.Get());
    }

    void OpenMap() {
        UI::AdventurePanel.Show();
        driver.StepFrames(3);
        ASSERT_NE(Map(), nullptr);
    }

    // The card on screen showing the chapter of that id, or null.
    AdventureCardComponent* CardOf(std::int32_t chapterId) {
        for (auto& item : Map()->list->items)
            if (item && item->Object().ActiveSelf() && item->chapter && item->chapter->chapterId == chapterId)
                return item.Get();
        return nullptr;
    }

    // The cell on screen showing that level, or null.
    ::Feature::Adventure::ChapterLevelComponent* CellOf(std::int32_t level) {
        for (auto& item : ChapterScreen()->list->items)
            if (item && item->Object().ActiveSelf() && item->data.LevelNumber == level)
                return item.Get();
        return nullptr;
    }

    void TapOn(const Engine::GameObject& object) {
        driver.TapAt(TestSupport::FrameDriver::ScreenCentreOf(object));
        driver.StepFrames(3);
    }

    static void StarsFor(std::int32_t from, std::int32_t to, std::int32_t stars) {
        for (std::int32_t level = from; level <= to; ++level)
            Profile::levels->AddLevelStars(level, stars);
    }
};

}  // namespace Game::Feature::Adventure
