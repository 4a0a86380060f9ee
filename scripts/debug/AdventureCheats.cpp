#include "scripts/debug/AdventureCheats.h"

#include <algorithm>

#include "libs/admin/Admin.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"

namespace Game {

using VardixGames::Admin::Admin;

void AdventureCheats::NextLocation() {
    const Scheme::ChapterData& chapter = LevelsManager::Instance().GetCurrentChapter();
    if (!chapter.levels || chapter.levels->empty())
        return;
    const auto highest = std::max_element(chapter.levels->begin(), chapter.levels->end(),
                                          [](const auto& a, const auto& b) { return a.level < b.level; });
    LevelsProgress& levels = *Profile::levels;
    levels.data->currentLevel = highest->level + 1;
    levels.data->cachedLevel.reset();
    levels.SetDirty();
}

void AdventureCheats::Init() {
    Admin::AddFactory(Engine::Action(&AdventureCheats::AddCheats));
}

void AdventureCheats::AddCheats() {
    Admin::AddAction(Category, "Next location", &NextLocation);
}

}  // namespace Game
