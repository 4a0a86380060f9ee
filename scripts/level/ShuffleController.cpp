#include "scripts/level/ShuffleController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Utf8.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/WordCase.h"
#include "scripts/level/CardField.h"
#include "scripts/level/ShuffleCardBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ShuffleCardConfig.h"

namespace Game {

namespace {

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

bool IsVowel(char16_t letter) {
    return Cfg::alphabet && Cfg::alphabet->IsItVowel(letter);
}

// The weight of the last or the first entry of a group (in configuration order) that applies
// at the level; 0 without one.
std::int32_t WeightAt(std::size_t group, std::int32_t level, bool lastMatch) {
    if (!Cfg::shuffleCardConfig || !Cfg::shuffleCardConfig->groups ||
        Cfg::shuffleCardConfig->groups->size() <= group)
        return 0;
    const auto& weights = (*Cfg::shuffleCardConfig->groups)[group].Weights;
    if (!weights)
        return 0;
    std::int32_t weight = 0;
    for (const auto& [from, value] : *weights) {
        if (from > level)
            continue;
        weight = value;
        if (!lastMatch)
            break;
    }
    return weight;
}

}  // namespace

ShuffleController::ShuffleController() : random(ClockSeed()) {}

void ShuffleController::AddShuffleCard(ShuffleCardBehaviour* card) {
    if (card && std::find(shuffleCards_.begin(), shuffleCards_.end(), card) == shuffleCards_.end())
        shuffleCards_.push_back(card);
}

void ShuffleController::Remove(ShuffleCardBehaviour* card) {
    std::erase(shuffleCards_, card);
}

void ShuffleController::Remove(const std::vector<ShuffleCardBehaviour*>& cards) {
    for (ShuffleCardBehaviour* card : cards)
        Remove(card);
    Generate();
}

std::vector<ShuffleCardBehaviour*> ShuffleController::ShuffleCardsVowel() const {
    std::vector<ShuffleCardBehaviour*> cards;
    for (ShuffleCardBehaviour* card : shuffleCards_)
        if (IsVowel(card->CardData().letter))
            cards.push_back(card);
    return cards;
}

std::vector<ShuffleCardBehaviour*> ShuffleController::ShuffleCardsConsonant() const {
    std::vector<ShuffleCardBehaviour*> cards;
    for (ShuffleCardBehaviour* card : shuffleCards_)
        if (Cfg::alphabet && Cfg::alphabet->IsItConsonant(card->CardData().letter))
            cards.push_back(card);
    return cards;
}

std::int32_t ShuffleController::VowelShufflersCount() const {
    return static_cast<std::int32_t>(ShuffleCardsVowel().size());
}

float ShuffleController::GetCurrentRate() const {
    const CardField* field = shuffleCards_.empty() ? nullptr : shuffleCards_.front()->PlayField();
    if (!field)
        return 0.0f;
    std::int32_t cards = 0;
    std::int32_t vowels = 0;
    for (const CardBehaviour* card : field->Cards()) {
        if (card->IsOnInputBoard())
            continue;
        ++cards;
        if (IsVowel(card->CardData().letter))
            ++vowels;
    }
    return cards == 0 ? 0.0f : static_cast<float>(vowels) / static_cast<float>(cards);
}

void ShuffleController::Generate() {
    if (shuffleCards_.empty())
        return;
    // Rate -> vowel shufflers, in the order recorded; a rate already there is not recorded again.
    std::vector<std::pair<float, std::int32_t>> table{{GetCurrentRate(), VowelShufflersCount()}};
    const auto record = [&] {
        const float rate = GetCurrentRate();
        if (std::none_of(table.begin(), table.end(),
                         [rate](const auto& entry) { return entry.first == rate; }))
            table.emplace_back(rate, VowelShufflersCount());
    };
    if (table.front().first > TargetRate) {
        for (ShuffleCardBehaviour* card : ShuffleCardsVowel()) {
            SetNewLetter(*card, 1);
            record();
        }
    } else {
        for (ShuffleCardBehaviour* card : ShuffleCardsConsonant()) {
            SetNewLetter(*card, VowelGroup);
            record();
        }
    }
    const auto best = std::min_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
        return std::fabs(a.first - TargetRate) < std::fabs(b.first - TargetRate);
    });
    const std::int32_t vowels = best->second;
    for (ShuffleCardBehaviour* card : shuffleCards_)
        SetNewLetter(*card, GetRandomConsonantGroup());
    std::vector<ShuffleCardBehaviour*> unpicked = shuffleCards_;
    for (std::int32_t i = 0; i < vowels && !unpicked.empty(); ++i) {
        const auto index =
            static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(unpicked.size())));
        SetNewLetter(*unpicked[index], VowelGroup);
        unpicked.erase(unpicked.begin() + static_cast<std::ptrdiff_t>(index));
    }
    bool anyOpen = false;
    for (ShuffleCardBehaviour* card : shuffleCards_) {
        card->RunAnimation();
        anyOpen = anyOpen || !card->Covered();
    }
    if (anyOpen)
        Application::snd().shuffleCard.PlayEffect();
}

void ShuffleController::SetNewLetter(ShuffleCardBehaviour& card, std::int32_t group) {
    if (!Cfg::shuffleCardConfig || !Cfg::shuffleCardConfig->groups || group < 0 ||
        Cfg::shuffleCardConfig->groups->size() <= static_cast<std::size_t>(group))
        return;
    const auto chars = (*Cfg::shuffleCardConfig->groups)[static_cast<std::size_t>(group)].GetChars();
    const std::u16string letters = Engine::Utf8::ToUtf16(chars.value_or(""));
    // Nothing to draw from: the card keeps its letter.
    if (letters.empty())
        return;
    Scheme::CardData record = card.CardData().Clone();
    record.letter = WordCase::Upper(GetRandomChar(letters));
    card.SetCardData(record);
}

std::int32_t ShuffleController::GetRandomConsonantGroup() {
    const std::int32_t level = Profile::levels ? Profile::levels->CurrentLevel() : 1;
    const std::int32_t first = WeightAt(1, level, true);
    const std::int32_t second = WeightAt(2, level, false);
    return random.Range(0, first + second) < first ? 1 : 2;
}

char16_t ShuffleController::GetRandomChar(std::u16string_view letters) {
    return letters[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(letters.size())))];
}

}  // namespace Game
