#pragma once
// Puts one language's shipped alphabet, word lists and random-letter settings into the
// configuration, as the generator's tests and benchmark need them.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/LevelRandomData.h"

namespace Game::Testing {

// A file under the assets folder (WC_ASSETS, else "assets").
inline std::string ReadAsset(const std::string& path) {
    const char* root = std::getenv("WC_ASSETS");
    std::ifstream file(std::string(root ? root : "assets") + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// `folder` is "En" or "Ru".
inline void LoadLanguage(const std::string& folder) {
    const std::string base = "Configs/Dictionary/" + folder + "/";
    Cfg::alphabet =
        VardixGames::Json::JsonUtils::FromJsonString<Scheme::AlphabetData>(ReadAsset(base + "alphabet.json"));
    Cfg::alphabet->Init();
    Cfg::dictionary.emplace(ReadAsset(base + "dictionary.txt"));
    Cfg::dictionary->InitCommonDictionary(ReadAsset(base + "commonDictionary.txt"));
    Cfg::levelRandom = VardixGames::Json::JsonUtils::FromJsonString<Scheme::LevelRandomData>(
        ReadAsset("Configs/level_random.json"));
}

}  // namespace Game::Testing
