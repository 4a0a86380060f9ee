#pragma once
// Puts one language's shipped alphabet, word lists and random-letter settings into the
// configuration, as the level tool, the generator's tests and its benchmark need them.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/LevelRandomData.h"
#include "scripts/scheme/SchemeContext.h"

namespace Game::Tools {

// A file under the assets folder (WC_ASSETS, else "assets").
inline std::string ReadAsset(const std::string& path) {
    const char* root = std::getenv("WC_ASSETS");
    std::ifstream file(std::string(root ? root : "assets") + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// `folder` is "En" or "Ru"; the records read by language answer for it too.
inline void LoadLanguage(const std::string& folder) {
    const std::string language = folder == "Ru" ? "ru" : "en";
    Scheme::SchemeContext::SetLanguageSource(
        Scheme::SchemeContext::LanguageSource([language] { return language; }));
    const std::string base = "Configs/Dictionary/" + folder + "/";
    Cfg::alphabet =
        VardixGames::Json::JsonUtils::FromJsonString<Scheme::AlphabetData>(ReadAsset(base + "alphabet.json"));
    Cfg::alphabet->Init();
    Cfg::dictionary.emplace(ReadAsset(base + "dictionary.txt"));
    Cfg::dictionary->InitCommonDictionary(ReadAsset(base + "commonDictionary.txt"));
    Cfg::dictionary->InitExtraDeckDictionary(ReadAsset(base + "deckDictionary.txt"));
    Cfg::levelRandom = VardixGames::Json::JsonUtils::FromJsonString<Scheme::LevelRandomData>(
        ReadAsset("Configs/level_random.json"));
    using VardixGames::Json::JsonUtils;
    Cfg::levelGoals =
        JsonUtils::FromJsonString<Scheme::LevelGoalsData>(ReadAsset("Configs/level_goals.json"));
    Cfg::allGoals = JsonUtils::FromJsonString<Scheme::AllGoalsData>(ReadAsset("Configs/all_goal_table.json"));
    Cfg::extraDeck = JsonUtils::FromJsonString<Scheme::ExtraDeckData>(ReadAsset("Configs/extra_deck.json"));
}

}  // namespace Game::Tools
