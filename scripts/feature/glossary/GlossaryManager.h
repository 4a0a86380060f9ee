#pragma once
// The word definitions of the current level: every applied word is looked up on the game server
// in the background, and the definitions found are kept, newest last, until the next level.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "libs/core/Signal.h"
#include "libs/core/Singleton.h"
#include "scripts/scheme/GlossaryResponse.h"

namespace Game::Feature::ExplanatoryDictionary {

class GlossaryManager : public Core::Singleton<GlossaryManager> {
public:
    // Null for a failed lookup, a time-out or an answer whose status is not 200.
    using Callback = Engine::Delegate<void(const Scheme::GlossaryResponse*)>;

    static constexpr std::int32_t FirstLevel = 4;
    static constexpr std::uint32_t TimeoutSeconds = 3;

    // Every definition found since the last clear, and the same entries in the order they came.
    std::vector<Scheme::GlossaryResponse> Cache;
    std::vector<Scheme::GlossaryResponse> CurrentLevelCache;
    VardixGames::Core::Signal<> WordDefinitionAddedSignal;

    ~GlossaryManager();

    // The glossary is shown above level 3; words are looked up at every level.
    bool IsEnabled() const;
    // At start-up: looks up every applied word and empties the caches at each level start.
    void Initialize();
    void OnWordApply(const std::string& word, std::int32_t score);
    // A cached word answers at once; otherwise one request without retries, with no wait for the
    // network. An answer to a request made before the last ClearCache belongs to another level and
    // reaches no callback.
    void GetDefinition(const std::string& word, const Callback& callback);
    // Keeps an answer that has a definition, as the newest entry of both caches.
    void Response(const Scheme::GlossaryResponse* response);
    void ClearCache();

    Engine::LifeWatch LifeWatch() const { return lifetime_.Watch(); }

private:
    const Scheme::GlossaryResponse* Cached(const std::string& word) const;

    // Counts the clears: a request remembers the count it was made at.
    std::uint64_t clears_ = 0;
    Engine::Lifetime lifetime_;
};

}  // namespace Game::Feature::ExplanatoryDictionary
