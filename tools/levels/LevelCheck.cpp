/*
 * Verifies a planned level in two stages and returns the problems found as texts. The checks of
 * the record itself run first and once: places, letters, overlaps and the order of the planned
 * words. If they pass, each seed in turn fills a model field with the level generator and plays
 * the planned words and then the generated ones on it, which shows whether each card is open in
 * time and whether the score reaches the first star. The checks append to one shared list, and a
 * filled one stops further seeds. The alphabet, dictionary and goal records in Cfg must be loaded
 * beforehand.
 */
#include "tools/levels/LevelCheck.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/dictionary/WordCase.h"
#include "scripts/level/LevelGenerator.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "tools/levels/LevelPlanner.h"
#include "tools/levels/ModelField.h"

namespace Game::Tools {

namespace {

std::string Name(const Scheme::LevelData& level) {
    return "level " + std::to_string(level.level) + ": ";
}

// Links a record of the generated level to its card on the field by position. Check has already
// refused two cards in one place, so at most one planned card fits; null means there is none.
ModelCard* CardAt(ModelField& field, const Scheme::CardData& record) {
    for (ModelCard* card : field.Cards())
        if (card->CardData().x == record.x && card->CardData().y == record.y &&
            card->CardData().z == record.z)
            return card;
    return nullptr;
}

bool IsWord(const std::string& word) {
    return Cfg::dictionary->AllWords().Contains(word);
}

// Letter scores times max(1, length - 1) per word.
std::int32_t WordsScore(const std::vector<std::string>& words) {
    // Letter scores of 1, 2 and 3 in a three-letter word give 6 * 2 = 12, while a single letter
    // counts once. Length is taken in UTF-16 units because a Cyrillic letter takes two bytes in
    // UTF-8 and would count double.
    std::int32_t score = 0;
    for (const auto& word : words) {
        const std::u16string units = Engine::Utf8::ToUtf16(word);
        std::int32_t letters = 0;
        for (char16_t c : units)
            letters += Cfg::alphabet->GetLetterScore(c);
        score += letters * std::max<std::int32_t>(1, static_cast<std::int32_t>(units.size()) - 1);
    }
    return score;
}

// The play of the planned and the generated words, with the pile's end bonus for the deck cards
// the planned words did not draw, reaches the first star.
void CheckFirstStar(const Scheme::LevelData& level, const std::vector<std::string>& plannedWords,
                    const LevelGeneratorResult& result, std::vector<std::string>& problems) {
    std::int32_t deckDrawn = 0;
    for (const auto& word : plannedWords)
        deckDrawn += static_cast<std::int32_t>(Engine::Utf8::ToUtf16(word).size());
    // Letters the fixed cards do not supply come from the deck: 12 planned letters and 9 fixed
    // cards leave 3 drawn. Random cards are left out, as the generated words use them.
    for (const auto& card : *level.cards)
        deckDrawn -= card.IsItRandomLetter() ? 0 : 1;
    // With 20 cards in the deck and 3 drawn this gives 20 - 1 - 3 = 16. The inner limit keeps a
    // surplus of fixed cards from enlarging the pile, and the one below keeps an overdrawn pile
    // from lowering the score.
    const std::int32_t pile = Cfg::extraDeck->GetCardsAmount(level.GetDifficultyType(*Cfg::levelGoals)) - 1 -
                              std::max(0, deckDrawn);
    const std::int32_t score = WordsScore(plannedWords) + WordsScore(result.words) +
                               Cfg::extraDeck->addCardScore * std::max(0, pile);
    // The range comes from the filled level, not the planned one. A score equal to the first star
    // passes.
    const std::int32_t firstStar = result.levelData.GetScoreRange(*Cfg::levelGoals, *Cfg::allGoals).front();
    if (score < firstStar)
        problems.push_back(Name(level) + "the play scores " + std::to_string(score) +
                           ", below the first star at " + std::to_string(firstStar));
}

// The planned words take the fixed cards in order (the preset's letters filling in): every fixed
// card is taken, a reuse card as often as its uses, a key's word before its lock's, and every
// shuffler in the first word.
void CheckPlannedWords(const Scheme::LevelData& level, const std::vector<std::string>& plannedWords,
                       std::vector<std::string>& problems) {
    // Follows one fixed card through the planned words. The card pointer refers into the level's
    // own list, and word is the index of the planned word that finishes the card.
    struct Fixed {
        const Scheme::CardData* card;
        Scheme::CardData::Logic logic;
        std::int32_t usesLeft;
        std::size_t word = 0;
    };
    std::vector<Fixed> fixed;
    for (const auto& card : *level.cards) {
        if (card.IsItRandomLetter())
            continue;
        const auto logic = Scheme::CardData::ParseLogic(card.special);
        // A reuse value of 2 means three uses in total; every other card has one.
        fixed.push_back({&card, logic, logic.first == Scheme::CardLogicType::Reuse ? logic.second + 1 : 1});
    }
    // A level without a preset gets an empty one, so the field then has to supply every planned
    // letter.
    std::u16string preset = Engine::Utf8::ToUtf16(level.extraDeckPreset.value_or(""));
    for (std::size_t w = 0; w < plannedWords.size(); ++w) {
        // The walk goes on after an unknown word, so its letters still use up their cards and
        // later messages stay meaningful.
        if (!IsWord(plannedWords[w]))
            problems.push_back(Name(level) + "the planned word " + plannedWords[w] +
                               " is not in the main list");
        for (char16_t c : Engine::Utf8::ToUtf16(plannedWords[w])) {
            // Takes the first card in record order that has the letter and a use left. The field
            // is asked before the preset, and whether a card is open is left to PlayPlannedWords.
            auto it = std::find_if(fixed.begin(), fixed.end(),
                                   [&](const Fixed& f) { return f.usesLeft > 0 && f.card->letter == c; });
            if (it != fixed.end()) {
                // A reuse card records its word at the last use: taken in words 0 and 2, it ends
                // with 2. The decrement stands on the left of the || so that it runs for every
                // kind of card.
                if (--it->usesLeft == 0 || it->logic.first != Scheme::CardLogicType::Reuse)
                    it->word = w;
                continue;
            }
            const auto at = preset.find(c);
            if (at == std::u16string::npos) {
                problems.push_back(Name(level) + "a planned letter neither the field nor the deck gives");
                // Stops at once, because the checks below would judge cards that the rest of the
                // words never reached.
                return;
            }
            // Each preset letter is spent once, from any position: the preset's order is not
            // checked.
            preset.erase(at, 1);
        }
    }
    for (const Fixed& f : fixed) {
        if (f.usesLeft > 0)
            problems.push_back(Name(level) + "a fixed card the planned words do not use up");
        if (f.logic.first == Scheme::CardLogicType::Shuffler && f.word != 0)
            problems.push_back(Name(level) + "a shuffler outside the first word");
        if (f.logic.first != Scheme::CardLogicType::Lock)
            continue;
        // A key and its lock belong together by the equal number in their special value.
        const auto key = std::find_if(fixed.begin(), fixed.end(), [&](const Fixed& k) {
            return k.logic.first == Scheme::CardLogicType::Key && k.logic.second == f.logic.second;
        });
        // Finishing the key in the same word as the lock is not enough; it has to be an earlier
        // one.
        if (key == fixed.end() || key->word >= f.word)
            problems.push_back(Name(level) + "a lock whose key's word does not come first");
    }
}

// The editor keeps the cards of one layer apart, and the screen shows them whole.
void CheckLayerOverlaps(const Scheme::LevelData& level, std::vector<std::string>& problems) {
    const auto& cards = *level.cards;
    // The inner loop starts after i, so each pair is compared once.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            // Both distances must be below the card's width. For cards two cells wide, x = 3 and x
            // = 4 in the same row overlap, while 3 and 5 merely touch.
            if (cards[i].z == cards[j].z && std::abs(cards[i].x - cards[j].x) < LevelPlanner::CardCells &&
                std::abs(cards[i].y - cards[j].y) < LevelPlanner::CardCells) {
                problems.push_back(Name(level) + "two cards of one layer overlap");
                return;
            }
        }
    }
}

// The booster tutorials start where the player can pick a card and a word is there to be found.
void CheckBoosterTutorialStart(const Scheme::LevelData& level, ModelField& field,
                               std::vector<std::string>& problems) {
    std::string open;
    for (ModelCard* card : field.Cards())
        if (!card->Covered())
            open += Engine::Utf8::FromUtf16(std::u16string(1, card->CardData().letter));
    std::string word;
    if (open.empty() || !Cfg::dictionary->CanMakeAnyWord("", open, word))
        problems.push_back(Name(level) + "a booster tutorial finds no open card or no word at the start");
}

// The planned words take the fixed cards, each letter from an open fixed card where the field has
// one (else from the preset); a card leaves the field after its last use.
void PlayPlannedWords(const Scheme::LevelData& level, const std::vector<std::string>& plannedWords,
                      ModelField& field, std::vector<std::string>& problems) {
    // Holds each fixed card with its remaining uses. The list does not grow after this loop, so
    // the pointer taken below stays valid.
    std::vector<std::pair<ModelCard*, std::int32_t>> usesLeft;
    for (ModelCard* card : field.Cards()) {
        const auto logic = Scheme::CardData::ParseLogic(card->CardData().special);
        if (!card->CardData().IsItRandomLetter())
            usesLeft.emplace_back(card, logic.first == Scheme::CardLogicType::Reuse ? logic.second + 1 : 1);
    }
    for (const auto& word : plannedWords) {
        for (char16_t c : Engine::Utf8::ToUtf16(word)) {
            // Separates three cases: an open card with the letter is taken; if such cards exist
            // but all are covered, the plan fails; if there is none, the letter is the preset's
            // and the field stays as it is.
            bool waiting = false;
            std::pair<ModelCard*, std::int32_t>* taken = nullptr;
            for (auto& entry : usesLeft) {
                if (entry.second == 0 || entry.first->CardData().letter != c)
                    continue;
                waiting = true;
                if (!entry.first->Covered()) {
                    taken = &entry;
                    break;
                }
            }
            if (!taken && waiting) {
                problems.push_back(Name(level) + "a fixed card is not open when its letter is due");
                return;
            }
            // A reuse card goes on covering what lies beneath it until its last use, so the cards
            // below open later than under an ordinary card.
            if (taken && --taken->second == 0)
                taken->first->UncoverCards();
        }
    }
}

// The generator fills the field; then the planned words and the generated ones, in placement
// order, clear it with each card open when its letter is due. The fill must meet its limits: an
// error it logs (a bounded fallback) counts as a problem.
void CheckFill(const Scheme::LevelData& level, const std::vector<std::string>& plannedWords,
               const std::string& language, std::vector<std::string>& problems) {
    // The field lives in the scene until the Destroy at the end, so an early return added in
    // between would leave it there for the next seed.
    auto* field = Engine::GameObject::Create("Field")->AddComponent<ModelField>();
    // A card spans two cells, as on the level screen.
    field->cellSize = kCell / LevelPlanner::CardCells;
    for (const auto& record : *level.cards)
        field->AddCardToField(field->SpawnCard(record));
    std::optional<LevelGeneratorResult> result;
    // A level with no random cards has nothing to generate; result stays empty, and the checks of
    // the generated words and the first star are skipped.
    if (level.GetRandomLettersCount() > 0) {
        LevelGeneratorData data;
        data.letters = level.GetRandomLettersCount();
        data.language = language;
        std::vector<std::string> errors;
        // Captures the local list by reference, so it has to be removed before that list goes out
        // of scope. It is registered around the generation alone, so no other errors count against
        // the fill.
        const Engine::Log::Listener listener([&errors](Engine::LogLevel logLevel, std::string_view text) {
            if (logLevel == Engine::LogLevel::Error)
                errors.emplace_back(text);
        });
        Engine::Log::AddListener(listener);
        result = LevelGenerator::GenerateLevel(*field, data);
        Engine::Log::RemoveListener(listener);
        for (const auto& error : errors)
            problems.push_back(Name(level) + "the fill logged: " + error);
    }
    // Has to run before the planned words are played, as they uncover cards and would change what
    // is open at the start.
    if (LevelCheck::IsBoosterTutorialLevel(level.level))
        CheckBoosterTutorialStart(level, *field, problems);
    PlayPlannedWords(level, plannedWords, *field, problems);
    if (result) {
        for (const auto& word : result->words)
            if (!IsWord(word))
                problems.push_back(Name(level) + "the generated word " + word + " is not in the main list");
        if (result->levelData.cards->size() != level.cards->size())
            problems.push_back(Name(level) + "the fill lost cards");
        for (const auto& record : *result->levelData.cards) {
            // Fixed cards were already taken by the planned words, so just the places that were
            // random in the plan are played here.
            const Scheme::CardData* planned = level.GetCardOnSamePosition(record);
            if (planned && !planned->IsItRandomLetter())
                continue;
            ModelCard* card = CardAt(*field, record);
            // Fails if the card is missing, still covered, or was left without a letter.
            if (!card || card->Covered() || record.IsItRandomLetter()) {
                problems.push_back(Name(level) + "a card is not open when its letter is due");
                // Cards after this one may lie under it, so going on would repeat the same
                // problem.
                break;
            }
            card->UncoverCards();
        }
        CheckFirstStar(level, plannedWords, *result, problems);
    }
    Engine::Scene::Destroy(&field->Object());
}

}  // namespace

// An empty result means the level passed. With firstSeed 10 and seeds 3 it tries 10, 11 and 12,
// stopping after the first seed that brings a problem.
std::vector<std::string> LevelCheck::Check(const Scheme::LevelData& level,
                                           const std::vector<std::string>& plannedWords,
                                           const std::string& language, std::int32_t firstSeed,
                                           std::int32_t seeds) {
    std::vector<std::string> problems;
    // Returns here because the checks below use level.cards without testing it.
    if (!level.cards || level.cards->empty())
        return {Name(level) + "no cards"};
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> places;
    for (const auto& card : *level.cards) {
        if (!places.insert({card.x, card.y, card.z}).second)
            problems.push_back(Name(level) + "two cards share a place");
        // A letter passes if the alphabet has it and upper-casing leaves it unchanged; a random
        // card is let through by the test below.
        const bool letter = Cfg::alphabet->GetDictionaryLetters().contains(card.letter) &&
                            WordCase::Upper(card.letter) == card.letter;
        if (!letter && !card.IsItRandomLetter())
            problems.push_back(Name(level) + "a card letter is neither upper-case nor \"*\"");
        // The layer has a lower limit but no upper one.
        if (card.x < 0 || card.y < 0 || card.z < 0 || card.x > LevelPlanner::LastX ||
            card.y > LevelPlanner::LastY)
            problems.push_back(Name(level) + "a card lies outside the field");
    }
    CheckLayerOverlaps(level, problems);
    CheckPlannedWords(level, plannedWords, problems);
    // Any problem found so far keeps the generator from running, since a fill of a faulty plan
    // would tell nothing new.
    for (std::int32_t seed = firstSeed; seed < firstSeed + seeds && problems.empty(); ++seed) {
        // Resetting the generator's state for each seed makes a failing fill repeatable from its
        // seed alone.
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        CheckFill(level, plannedWords, language, problems);
    }
    return problems;
}

// Chapter ids must be 1, 2, 3 and so on in list order, while level numbers run on from one chapter
// to the next. A chapter without levels counts as empty.
std::vector<std::string> LevelCheck::CheckNumbering(const std::vector<Scheme::ChapterData>& chapters) {
    std::vector<std::string> problems;
    std::int32_t next = 1;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (chapters[i].chapterId != static_cast<std::int32_t>(i) + 1)
            problems.push_back("chapter " + std::to_string(chapters[i].chapterId) + " out of order");
        for (const auto& level : chapters[i].levels.value_or(std::vector<Scheme::LevelData>{})) {
            if (level.level != next)
                problems.push_back("level " + std::to_string(level.level) + " where " + std::to_string(next) +
                                   " is due");
            // Continues from the number found, so one gap gives one message: for 1, 2, 5, 6 the 5
            // is reported and the 6 is not.
            next = level.level + 1;
        }
    }
    return problems;
}

}  // namespace Game::Tools
