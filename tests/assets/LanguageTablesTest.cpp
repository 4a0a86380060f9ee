// The language tables "Lang/en" and "Lang/ru": the same keys in both, every key that the game's
// code or its data names, and blocks that the text parsers can fill.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "tests/assets/AssetFiles.h"

namespace {

using Json = nlohmann::ordered_json;
using Table = std::map<std::string, std::string>;

const std::vector<std::string> kLanguages = {"en", "ru"};

Table LoadTable(const std::string& language) {
    Table table;
    const Json json = AssetFiles::LoadJson("Lang/" + language);
    if (!json.is_object()) {
        ADD_FAILURE() << "Lang/" << language << " is not an object";
        return table;
    }
    for (const auto& [key, text] : json.items()) {
        if (!text.is_string()) {
            ADD_FAILURE() << language << " " << key << " is not a text";
            continue;
        }
        table[key] = text.get<std::string>();
    }
    return table;
}

const Table& Tables(const std::string& language) {
    static const std::map<std::string, Table> tables = {{"en", LoadTable("en")}, {"ru", LoadTable("ru")}};
    return tables.at(language);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// The blocks of a text: the pieces between bars, at odd positions.
std::vector<std::string> Blocks(const std::string& text) {
    std::vector<std::string> blocks;
    const auto pieces = Split(text, '|');
    for (std::size_t i = 1; i < pieces.size(); i += 2)
        blocks.push_back(pieces[i]);
    return blocks;
}

// True when `table` has `key`, where a key ending in "_" stands for the keys composed from it and
// "{0}" for a number.
bool Covers(const Table& table, const std::string& key) {
    if (key.find("{0}") != std::string::npos) {
        const std::regex composed(std::regex_replace(key, std::regex("\\{0\\}"), "[0-9]+"));
        for (const auto& [name, text] : table) {
            if (std::regex_match(name, composed))
                return true;
        }
        return false;
    }
    if (key.back() == '_') {
        const auto next = table.lower_bound(key);
        return next != table.end() && next->first.rfind(key, 0) == 0;
    }
    return table.count(key) != 0;
}

// Every "#key" string literal of the sources under scripts/ and libs/.
std::map<std::string, std::string> KeysInSources() {
    static const std::regex literal("\"(#[a-z][a-z0-9_]*(\\{0\\})?)\"");
    static const std::regex colour("#[0-9a-f]{3,8}");
    std::map<std::string, std::string> keys;
    for (const char* folder : {"scripts", "libs"}) {
        for (const auto& file :
             AssetFiles::FilesBelow(AssetFiles::RepositoryRoot() / folder, {".h", ".cpp"})) {
            const std::string text = AssetFiles::ReadText(file);
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
                const std::string key = (*it)[1];
                if (!std::regex_match(key, colour))
                    keys.emplace(key, file.generic_string());
            }
        }
    }
    return keys;
}

TEST(LanguageTables, BothLanguagesHaveTheSameKeysWithTexts) {
    std::set<std::string> en, ru;
    for (const auto& [key, text] : Tables("en"))
        en.insert(key);
    for (const auto& [key, text] : Tables("ru"))
        ru.insert(key);
    EXPECT_FALSE(en.empty());
    for (const std::string& key : en)
        EXPECT_TRUE(ru.count(key)) << key << " is missing in ru";
    for (const std::string& key : ru)
        EXPECT_TRUE(en.count(key)) << key << " is missing in en";
    for (const std::string& language : kLanguages) {
        for (const auto& [key, text] : Tables(language)) {
            EXPECT_EQ(key.rfind('#', 0), 0u) << language << " " << key;
            EXPECT_FALSE(text.empty()) << language << " " << key;
        }
    }
}

TEST(LanguageTables, EveryKeyUsedInTheSourcesIsTranslated) {
    for (const auto& [key, file] : KeysInSources()) {
        for (const std::string& language : kLanguages) {
            EXPECT_TRUE(Covers(Tables(language), key))
                << key << " (" << file << ") is missing in " << language;
        }
    }
}

TEST(LanguageTables, EveryKeyTheGameComposesFromDataIsTranslated) {
    std::vector<std::string> keys;
    const Json packs = AssetFiles::LoadJson("Configs/bank")["packs"];
    for (const auto& pack : packs)
        keys.push_back("#bank_pack_" + pack["id"].get<std::string>());
    for (const char* booster : {"wild", "hammer", "finder", "randomizer"}) {
        keys.push_back(std::string("#booster_name_") + booster);
        keys.push_back(std::string("#booster_desc_") + booster);
    }
    for (const char* state : {"found", "full", "filling"}) {
        keys.push_back(std::string("#piggy_desc_") + state);
        keys.push_back(std::string("#piggy_tip_") + state);
    }
    for (const auto& file : AssetFiles::FilesBelow(AssetFiles::Root() / "Levels", {".json"})) {
        std::string error;
        const Json chapter = AssetFiles::ParseStrict(AssetFiles::ReadText(file), error);
        if (chapter.is_object() && chapter.contains("chapterId")) {
            keys.push_back("#chapter_" + std::to_string(chapter["chapterId"].get<int>()));
        }
    }
    keys.push_back("#chapter_1");
    for (const std::string& key : keys) {
        for (const std::string& language : kLanguages)
            EXPECT_TRUE(Tables(language).count(key)) << key << " in " << language;
    }
}

TEST(LanguageTables, BlocksNameAParserWithItsPieces) {
    // Pieces of each parser's blocks, the parser's name included.
    const std::map<std::string, std::size_t> pieces = {
        {"key", 2}, {"ru_incline", 7}, {"ru_plural", 5}, {"en_plural", 4}, {"countdown", 3}};
    const std::set<std::string> formats = {"r2", "r2s", "r3", "r3s", "r2\u0441"};
    for (const std::string& language : kLanguages) {
        for (const auto& [key, text] : Tables(language)) {
            SCOPED_TRACE(language + " " + key);
            EXPECT_EQ(std::count(text.begin(), text.end(), '|') % 2, 0) << "unpaired bar in " << text;
            for (const std::string& block : Blocks(text)) {
                const auto parts = Split(block, ':');
                const auto parser = pieces.find(parts[0]);
                if (parser == pieces.end()) {
                    ADD_FAILURE() << "no parser " << parts[0];
                    continue;
                }
                EXPECT_EQ(parts.size(), parser->second) << block;
                for (const std::string& part : parts)
                    EXPECT_FALSE(part.empty()) << block;
                if (parts[0] == "countdown") {
                    EXPECT_TRUE(formats.count(parts[1])) << block;
                }
                const bool russianOnly = parts[0] == "ru_incline" || parts[0] == "ru_plural";
                EXPECT_FALSE(language == "en" && russianOnly) << block;
                EXPECT_FALSE(language == "ru" && parts[0] == "en_plural") << block;
            }
        }
    }
}

TEST(LanguageTables, BlocksUseOnlyTheValuesTheirCallerPasses) {
    // Keys whose texts are read raw or translated without values: a block would show as it is.
    const std::vector<std::string> plain = {"#timer_d",
                                            "#timer_h",
                                            "#timer_m",
                                            "#timer_s",
                                            "#ui_hint_timer_h",
                                            "#notification_6hours_title",
                                            "#notification_6hours_text",
                                            "#notification_24hours_title",
                                            "#notification_24hours_text",
                                            "#notification_48hours_title",
                                            "#notification_48hours_text",
                                            "#notification_lives_title",
                                            "#notification_lives_text",
                                            "#rateus_mail_subject",
                                            "#rateus_mail_body",
                                            "#yookassa_email",
                                            "#yookassa_next",
                                            "#yookassa_error",
                                            "#yookassa_external_browser"};
    // The values that the callers put into the keys' texts.
    const std::map<std::string, std::set<std::string>> values = {
        {"#level_win_score", {"score"}},
        {"#level_apply_btn", {"score"}},
        {"#menu_lvl_btn", {"level"}},
        {"#menu_chapter_label", {"level"}},
        {"#level_number", {"level"}},
        {"#level_need_level", {"level"}},
        {"#settings_version", {"version"}},
        {"#profile_start_date", {"date"}},
        {"#level_buy_cards_text", {"count"}},
        {"#level_hint_use", {"word"}},
        {"#prelevel_stars", {"value"}},
        {"#prelevel_cards", {"value"}},
        {"#stars_gift_tooltip", {"value"}},
        {"#extragoal_score", {"score"}},
        {"#extragoal_time", {"time"}},
        {"#extragoal_words_length", {"length", "words"}},
        {"#extragoal_words_length_down", {"length"}},
        {"#extragoal_words_length_val", {"current", "total"}},
        {"#timer_dots", {"seconds"}},
        {"#timer_letters", {"seconds"}},
        {"#wheel_cooldown", {"seconds"}},
        {"#wheel_prizes", {"current", "total"}},
        {"#wheel_special_price", {"price"}},
        {"#piggy_buy", {"price"}},
        {"#piggy_tip_found", {"coins"}},
        {"#piggy_tip_full", {"coins"}},
        {"#piggy_tip_filling", {"coins"}}};
    for (const std::string& language : kLanguages) {
        const Table& table = Tables(language);
        for (const std::string& key : plain) {
            ASSERT_TRUE(table.count(key)) << key;
            EXPECT_EQ(table.at(key).find('|'), std::string::npos) << language << " " << key;
        }
        for (const auto& [key, names] : values) {
            ASSERT_TRUE(table.count(key)) << key;
            for (const std::string& block : Blocks(table.at(key))) {
                const auto parts = Split(block, ':');
                if (parts[0] == "ru_incline" || parts.size() < 2)
                    continue;
                const std::string& name = parts[0] == "countdown" ? parts.back() : parts[1];
                EXPECT_TRUE(names.count(name)) << language << " " << key << " reads the value " << name;
            }
        }
    }
}

}  // namespace
