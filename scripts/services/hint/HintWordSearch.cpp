#include "scripts/services/hint/HintWordSearch.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "scripts/dictionary/WordCase.h"
#include "scripts/level/LevelController.h"

namespace Game {

namespace {

// The board's letters as they are, then the open letters folded and sorted.
std::string Key(const std::string& inputLetters, const std::string& availableLetters) {
    std::u16string available = Engine::Utf8::ToUtf16(availableLetters);
    for (char16_t& unit : available)
        unit = WordCase::Lower(unit);
    std::ranges::sort(available);
    return inputLetters + '\0' + Engine::Utf8::FromUtf16(available);
}

}  // namespace

HintWordSearch::HintWordSearch(Query query)
    : query_(query ? std::move(query) : Query(&LevelController::CanMakeWord)) {}

bool HintWordSearch::Find(std::string& wordResult, const std::string& inputLetters,
                          const std::string& availableLetters) {
    const std::string key = Key(inputLetters, availableLetters);
    auto found = answers_.find(key);
    if (found == answers_.end()) {
        std::pair<bool, std::string> answer;
        answer.first = query_(answer.second, inputLetters, availableLetters);
        found = answers_.emplace(key, std::move(answer)).first;
    }
    wordResult = found->second.second;
    return found->second.first;
}

}  // namespace Game
