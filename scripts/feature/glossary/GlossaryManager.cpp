#include "scripts/feature/glossary/GlossaryManager.h"

#include "scripts/level/LevelController.h"

namespace Game::Feature::ExplanatoryDictionary {

void GlossaryManager::Initialize() {
    LevelController::clearGlossaryCache = [] { Instance().ClearCache(); };
}

void GlossaryManager::ClearCache() {
    CurrentLevelCache.clear();
    Cache.clear();
}

}  // namespace Game::Feature::ExplanatoryDictionary
