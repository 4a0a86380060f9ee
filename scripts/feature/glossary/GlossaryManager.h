#pragma once
// The word definitions found during the current level, newest last.

#include <vector>

#include "libs/core/Singleton.h"
#include "scripts/scheme/GlossaryResponse.h"

namespace Game::Feature::ExplanatoryDictionary {

class GlossaryManager : public Core::Singleton<GlossaryManager> {
public:
    std::vector<Scheme::GlossaryResponse> Cache;
    std::vector<Scheme::GlossaryResponse> CurrentLevelCache;

    // At start-up: every level begins with empty caches.
    void Initialize();
    void ClearCache();
};

}  // namespace Game::Feature::ExplanatoryDictionary
