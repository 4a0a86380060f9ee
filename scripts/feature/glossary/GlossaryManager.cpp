/*
 * Looks up applied words and files the definitions that come back in two lists. OnWordApply calls
 * GetDefinition, which answers from Cache or sends a request, and Response stores the answer and
 * fires WordDefinitionAddedSignal. A cached answer takes the same path, so applying a word again
 * moves it to the newest place. Initialize must run before applied words or level starts reach
 * this class.
 */
#include "scripts/feature/glossary/GlossaryManager.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "libs/net/Server.h"
#include "scripts/level/LevelController.h"
#include "scripts/net/GlossaryRequest.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"

namespace Game::Feature::ExplanatoryDictionary {

namespace {

using Scheme::GlossaryResponse;
using WordHandler = Engine::Delegate<void(const std::string&, std::int32_t)>;

bool IsOfWord(const GlossaryResponse& entry, const std::string& word) {
    // An entry without data or without a word matches nothing, not even an empty word.
    return entry.data && entry.data->word == word;
}

}  // namespace

GlossaryManager::~GlossaryManager() {
    LevelController::OnWordApply.Remove(WordHandler::Bind(this, &GlossaryManager::OnWordApply));
    WordDefinitionAddedSignal.Dispose();
}

bool GlossaryManager::IsEnabled() const {
    return Profile::levels->CurrentLevel() >= FirstLevel;
}

void GlossaryManager::Initialize() {
    LevelController::OnWordApply.Add(WordHandler::Bind(this, &GlossaryManager::OnWordApply));
    LevelController::clearGlossaryCache = [] { Instance().ClearCache(); };
}

void GlossaryManager::OnWordApply(const std::string& word, std::int32_t /*score*/) {
    GetDefinition(word, Callback::Bind(this, &GlossaryManager::Response));
}

// The pointer leads into Cache and is good until that list next changes.
const GlossaryResponse* GlossaryManager::Cached(const std::string& word) const {
    auto found = std::find_if(Cache.begin(), Cache.end(),
                              [&word](const GlossaryResponse& entry) { return IsOfWord(entry, word); });
    return found == Cache.end() ? nullptr : &*found;
}

void GlossaryManager::GetDefinition(const std::string& word, const Callback& callback) {
    if (const GlossaryResponse* cached = Cached(word)) {
        // The callback may change the caches: it gets its own copy.
        const GlossaryResponse entry = *cached;
        if (callback.IsAlive())
            callback(&entry);
        return;
    }
    // The clear count is captured by value: a request made at count 2 is dropped if ClearCache has
    // raised it to 3 before the answer comes. The lambda reads clears_ through this, so the
    // request's handlers are watched by the manager's lifetime.
    const auto answer = [this, madeAt = clears_, callback](const GlossaryResponse* response) {
        if (madeAt == clears_ && callback.IsAlive())
            callback(response);
    };
    // Without a game server there is nothing to ask.
    if (!VardixGames::Net::Server::instance) {
        answer(nullptr);
        return;
    }
    auto request = std::make_shared<VardixGames::Net::GlossaryRequest>(word);
    const Engine::LifeWatch watch = LifeWatch();
    // Both failure handlers end in the same null answer, so a callback has one case to handle.
    request->Process(VardixGames::Net::GlossaryRequest::Handler([answer](const GlossaryResponse& response) {
                         answer(&response);
                     }).WatchedBy(watch),
                     Engine::Action([answer] { answer(nullptr); }).WatchedBy(watch),
                     Engine::Action([answer] { answer(nullptr); }).WatchedBy(watch), 0, false,
                     TimeoutSeconds);
}

void GlossaryManager::Response(const GlossaryResponse* response) {
    if (!response || !response->data || !response->data->definition || response->data->definition->empty())
        return;
    const std::optional<std::string> word = response->data->word;
    // The response may be an entry of the caches themselves: copied before they change.
    GlossaryResponse entry = *response;
    if (word && Cached(*word)) {
        // Keeps one entry per known word: after cat and dog, a new answer for cat leaves dog, cat
        // in both lists.
        std::erase_if(Cache, [&word](const GlossaryResponse& e) { return IsOfWord(e, *word); });
        std::erase_if(CurrentLevelCache, [&word](const GlossaryResponse& e) { return IsOfWord(e, *word); });
    }
    Cache.push_back(entry);
    CurrentLevelCache.push_back(std::move(entry));
    WordDefinitionAddedSignal.Fire();
}

void GlossaryManager::ClearCache() {
    // Raising the count is what cuts off requests still under way; emptying the lists alone would
    // let them refill.
    ++clears_;
    CurrentLevelCache.clear();
    Cache.clear();
}

}  // namespace Game::Feature::ExplanatoryDictionary
