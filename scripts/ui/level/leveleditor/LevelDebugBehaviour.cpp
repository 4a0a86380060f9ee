/*
 * Runs the level editor's toolbar: choosing a level by number or step, checking it, opening the
 * panels, picking a deck algorithm and switching language. Start loads the language content before
 * it wires the buttons and loads a preset level, because level lookup needs the chapters. Typed
 * numbers and steps both go through FindLevel and end in LoadLevel, which fills the field and the
 * number input. Check and statistics are gathered as lines from the field, then joined into the
 * log and info texts. The language code is shared through LevelEditorController, so it must be set
 * before content is reloaded.
 */
#include "scripts/ui/level/leveleditor/LevelDebugBehaviour.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/DeckAlgorithmData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/ui/level/leveleditor/KeyboardBehaviour.h"

namespace Game {

namespace {

using Scheme::CardLogicType;

// The break goes before a line, once there is text, so "a" and "b" give "a\nb" without a trailing
// break and no lines give an empty text.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Accepts a whole decimal number and nothing else: "12" and "-3" pass, while "", "12a", " 12" and
// "+5" give none, as does a value too large for 32 bits.
std::optional<std::int32_t> ParseInt(const std::string& text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, since from_chars by itself would read "12a" as
    // 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The words complete the line begun in InfoLines, so two locks read "Карт Замков: 2". A kind not
// listed here gets an empty label but is still counted.
const char* KindLabel(CardLogicType type) {
    switch (type) {
        case CardLogicType::Wild:
            return "Шальных";
        case CardLogicType::Lock:
            return "Замков";
        case CardLogicType::Key:
            return "Ключей";
        case CardLogicType::Reuse:
            return "Многоразовых";
        case CardLogicType::Shuffler:
            return "Слотов";
        case CardLogicType::Multiplier:
            return "Множащих";
        default:
            return "";
    }
}

// The format must contain "{0}": without it find returns npos and replace throws
// std::out_of_range. Only the first one is filled in.
std::string Line(std::string_view format, std::int32_t value) {
    std::string text(format);
    text.replace(text.find("{0}"), 3, std::to_string(value));
    return text;
}

// The (kind, id) of every card of the level of that kind, in card order.
std::vector<std::int32_t> IdsOf(const std::vector<Scheme::CardData>& cards, CardLogicType type) {
    std::vector<std::int32_t> ids;
    for (Scheme::CardData card : cards)
        if (const auto logic = card.GetLogicType(); logic.first == type)
            ids.push_back(logic.second);
    return ids;
}

}  // namespace

void LevelDebugBehaviour::Start() {
    LoadLanguageContent();
    if (levelInput)
        levelInput->OnEndEdit().AddListener([this](const std::string& text) { LoadLevel(text); });
    if (backwardButton)
        backwardButton->OnClick().AddListener([this] { ChangeLevel(false); });
    if (forwardButton)
        forwardButton->OnClick().AddListener([this] { ChangeLevel(true); });
    if (configButton)
        configButton->OnClick().AddListener([this] {
            // Both texts are written before the panel is shown, so it opens with results for the
            // field as it is now.
            ValidateLevel();
            SetLevelInfo();
            ShowConfig();
        });
    if (generatorButton)
        generatorButton->OnClick().AddListener(
            Engine::Action::Bind(this, &LevelDebugBehaviour::ShowGenerationPanel));
    if (deckAlgorithmButton)
        deckAlgorithmButton->OnClick().AddListener(
            Engine::Action::Bind(this, &LevelDebugBehaviour::UpdateAlgorithmMenu));
    if (langButton)
        langButton->OnClick().AddListener(Engine::Action::Bind(this, &LevelDebugBehaviour::ChangeLang));
    // Whoever loads the field (the config panel, a generator proposal), the input shows its number.
    if (field)
        field->OnLevelLoaded.Add(Engine::Action::Bind(this, &LevelDebugBehaviour::ShowFieldLevel));
    if (extraDeck)
        extraDeck->OnAlgorithmChange.Add(Engine::Delegate<void(const Scheme::DeckAlgorithmData*)>::Bind(
            this, &LevelDebugBehaviour::UpdateAlgorithmButton));
    if (LevelEditorController::LevelData)
        LoadLevel(*LevelEditorController::LevelData);
    ShowLangCode();
}

void LevelDebugBehaviour::LoadLanguageContent() {
    // Reads the configuration and then the chapters of the current language; ChangeLang calls this
    // again after switching the code.
    Cfg::Init(true);
    LevelsManager::Instance().LoadChapters(LevelEditorController::LangCode);
}

// Chapter levels take precedence and are handed out as copies. A number that is in no chapter and
// not above SecondReuseChaptersLevel gives none: LoadLevel then starts an empty level, while
// ChangeLevel stays where it is.
std::optional<Scheme::LevelData> LevelDebugBehaviour::FindLevel(std::int32_t number) {
    LevelsManager& levels = LevelsManager::Instance();
    if (const Scheme::LevelData* level = levels.FindChapterLevel(number))
        return level->Copy();
    // Past the chapters every number has a level of the reuse pool.
    if (number > LevelsManager::SecondReuseChaptersLevel)
        return levels.GetLevel(number);
    return std::nullopt;
}

void LevelDebugBehaviour::LoadLevel(const Scheme::LevelData& levelData) {
    if (field)
        field->LoadLevel(levelData);
    // Shown here as well as through OnLevelLoaded, so the input is right even when there is no
    // field.
    ShowLevelNumber(levelData.level);
}

void LevelDebugBehaviour::ShowFieldLevel() {
    if (field)
        ShowLevelNumber(field->LevelData().level);
}

// Takes what was typed into the number input. Text that is no number puts the field's current
// number back, so "abc" typed over level 12 shows 12 again.
void LevelDebugBehaviour::LoadLevel(const std::string& text) {
    const std::int32_t current = field ? field->LevelData().level : 0;
    const std::optional<std::int32_t> number = ParseInt(text);
    if (!number) {
        ShowLevelNumber(current);
        return;
    }
    if (std::optional<Scheme::LevelData> level = FindLevel(*number)) {
        LoadLevel(*level);
        return;
    }
    Scheme::LevelData empty;
    empty.level = *number;
    // Gives the new level an empty card list instead of no list at all.
    empty.cards.emplace();
    LoadLevel(empty);
}

void LevelDebugBehaviour::ChangeLevel(bool forward) {
    if (!field)
        return;
    // Steps from the level on the field, not from the text in the input: at level 7 this looks for
    // 8 or 6.
    const std::int32_t number = field->LevelData().level + (forward ? 1 : -1);
    if (std::optional<Scheme::LevelData> level = FindLevel(number))
        LoadLevel(*level);
}

void LevelDebugBehaviour::ShowLevelNumber(std::int32_t number) {
    if (levelInput)
        levelInput->SetTextWithoutNotify(std::to_string(number));
}

// Reports keys covered by their own lock, then repeated or unmatched keys, then the same for
// locks. The ids come from the level data, the covering from the live cards on the field. An empty
// result means none of these was found.
std::vector<std::string> LevelDebugBehaviour::ValidationLines(const EditorCardField& field) {
    std::vector<std::string> lines;
    const Scheme::LevelData level = field.GetLevelData();
    const std::vector<Scheme::CardData> cards = level.cards.value_or(std::vector<Scheme::CardData>{});
    const std::vector<std::int32_t> keys = IdsOf(cards, CardLogicType::Key);
    const std::vector<std::int32_t> locks = IdsOf(cards, CardLogicType::Lock);

    for (EditorCardBehaviour* card : field.Cards()) {
        const auto logic = card->SpecialLogicType();
        if (logic.first != CardLogicType::Key)
            continue;
        const bool locked = std::any_of(card->CoveringCards().begin(), card->CoveringCards().end(),
                                        [&logic](EditorCardBehaviour* cover) {
                                            // Kind and id must both match: key 2 under lock 2 is
                                            // reported, key 2 under lock 3 is not.
                                            return cover->SpecialLogicType() ==
                                                   Scheme::CardData::Logic{CardLogicType::Lock, logic.second};
                                        });
        if (locked)
            lines.push_back(Line("Ключ k-{0} перекрыт замком!", logic.second));
    }
    const auto count = [](const std::vector<std::int32_t>& ids, std::int32_t id) {
        return std::count(ids.begin(), ids.end(), id);
    };
    // Runs once per card and not once per id, so a fault repeats for each copy: two keys with id 1
    // and no such lock give four lines, a duplicate and a missing lock for each key.
    for (std::int32_t id : keys) {
        if (count(keys, id) > 1)
            lines.push_back(Line("Дубликат ключа k-{0}", id));
        if (count(locks, id) == 0)
            lines.push_back(Line("Отсутсвует замок l-{0}", id));
    }
    for (std::int32_t id : locks) {
        if (count(locks, id) > 1)
            lines.push_back(Line("Дубликат замка l-{0}", id));
        if (count(keys, id) == 0)
            lines.push_back(Line("Отсутсвует ключ k-{0}", id));
    }
    return lines;
}

// Counts difficult letters and special cards. The two letter lines are always present, even at 0,
// while a card kind gets a line only if it occurs.
std::vector<std::string> LevelDebugBehaviour::InfoLines(const Scheme::LevelData& level) {
    std::int32_t hard = 0;
    std::int32_t veryHard = 0;
    std::vector<std::pair<CardLogicType, std::int32_t>> kinds;
    for (Scheme::CardData card : level.cards.value_or(std::vector<Scheme::CardData>{})) {
        // Without an alphabet each letter scores 0 and both letter counts stay 0.
        const std::int32_t score = Cfg::alphabet ? Cfg::alphabet->GetLetterScore(card.letter) : 0;
        // The two counts do not overlap: scores 3, 5, 8 and 10 give one hard letter and two very
        // hard ones.
        hard += score == 5 ? 1 : 0;
        veryHard += score > 5 ? 1 : 0;
        const CardLogicType type = card.GetLogicType().first;
        if (type == CardLogicType::Default)
            continue;
        // A list searched in order keeps the kinds as they first appear among the cards, so the
        // lines follow the level and not the enum.
        auto found =
            std::find_if(kinds.begin(), kinds.end(), [type](const auto& kind) { return kind.first == type; });
        if (found == kinds.end())
            kinds.emplace_back(type, 1);
        else
            ++found->second;
    }
    std::vector<std::string> lines{Line("Сложных букв (5 очков): {0}", hard),
                                   Line("Очень сложных букв (6+ очков): {0}", veryHard)};
    for (const auto& [type, amount] : kinds)
        lines.push_back(std::string("Карт ") + KindLabel(type) + ": " + std::to_string(amount));
    return lines;
}

void LevelDebugBehaviour::ValidateLevel() {
    // A level without findings joins to an empty text, which also clears the log of an earlier
    // check.
    if (field && logField)
        logField->SetText(Join(ValidationLines(*field)));
}

void LevelDebugBehaviour::SetLevelInfo() {
    if (field && infoField)
        infoField->SetText(Join(InfoLines(field->GetLevelData())));
}

void LevelDebugBehaviour::ShowConfig() {
    if (levelConfigPanel)
        levelConfigPanel->SetActive(true);
}

void LevelDebugBehaviour::ShowGenerationPanel() {
    if (generatorPanel)
        generatorPanel->SetActive(true);
}

void LevelDebugBehaviour::UpdateAlgorithmButton(const Scheme::DeckAlgorithmData* algorithm) {
    // A null algorithm leaves the former label in place.
    if (!deckAlgorithmButton || !algorithm)
        return;
    if (auto* text = deckAlgorithmButton->Object().GetComponentInChildren<Engine::Text>(true))
        text->SetText(algorithm->id.value_or(""));
}

// Builds one entry per algorithm on the first call that finds the configuration, and on every call
// flips whether the entries are shown. Later calls reuse the entries.
void LevelDebugBehaviour::UpdateAlgorithmMenu() {
    if (deckAlgorithmButtons_.empty() && deckAlgorithmButton && Cfg::extraDeck &&
        Cfg::extraDeck->algorithms) {
        // Without a group of their own the entries go beside the button, under its parent.
        Engine::GameObject* group =
            deckAlgorithmGroup ? deckAlgorithmGroup.Get() : deckAlgorithmButton->Object().Parent();
        for (const Scheme::DeckAlgorithmData& algorithm : *Cfg::extraDeck->algorithms) {
            const std::string id = algorithm.id.value_or("");
            Engine::Button* entry = Engine::Scene::Instantiate(*deckAlgorithmButton, group);
            entry->Object().SetName("Algorithm " + id);
            // The entry is cloned from the menu button, so listeners are dropped before its own is
            // added; otherwise one carried over could toggle the menu too.
            entry->OnClick().RemoveAllListeners();
            if (auto* text = entry->Object().GetComponentInChildren<Engine::Text>(true))
                text->SetText(id);
            // The id is captured by value, because the loop's string is gone by the time of the
            // click.
            entry->OnClick().AddListener([this, id] { ChangeDeckAlgorithm(id); });
            deckAlgorithmButtons_.push_back(entry);
        }
    }
    deckAlgorithmsShown_ = !deckAlgorithmsShown_;
    for (Engine::Button* entry : deckAlgorithmButtons_)
        entry->Object().SetActive(deckAlgorithmsShown_);
}

void LevelDebugBehaviour::ChangeDeckAlgorithm(const std::string& algorithmId) {
    if (extraDeck)
        extraDeck->SetDeck(algorithmId, std::nullopt, 0, {});
    // An entry is clicked while the list is shown, so this flip closes it.
    UpdateAlgorithmMenu();
}

void LevelDebugBehaviour::ChangeLang() {
    // Any code other than "ru" turns into "ru".
    LevelEditorController::LangCode = LevelEditorController::LangCode == "ru" ? "en" : "ru";
    LoadLanguageContent();
    // The keys are rebuilt after the reload, since they are made from the alphabet it brings in.
    // The level on the field is not touched here.
    if (keyboard)
        keyboard->UpdateKeyboard();
    ShowLangCode();
}

void LevelDebugBehaviour::ShowLangCode() {
    if (!langText)
        return;
    std::string code = LevelEditorController::LangCode;
    // Works on a copy, so "ru" is shown as "RU" while the shared code stays lower case. The
    // unsigned char parameter matters because std::toupper is undefined for negative values other
    // than EOF.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    langText->SetText(code);
}

}  // namespace Game
