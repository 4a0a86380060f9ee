#pragma once
// The current language: its code, its table of key-to-text pairs (the resource "Lang/" + code)
// and the parsers that fill the "|name:...|" blocks of a text from named values.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "libs/core/Signal.h"
#include "libs/lang/ILangBlockParser.h"
#include "libs/lang/LangKey.h"

namespace VardixGames::Lang {

using LangTable = Engine::OrderedMap<std::string, std::string>;

class Lang {
public:
    Lang() = delete;

    // Fired after every load of a language.
    static Core::Signal<>& onLanguageChanged;

    static const std::string& GetCode();
    // Reads the table of `code`. A missing or unreadable table leaves the language loaded with
    // an empty table (one error is logged), so every text shows its key.
    static void LoadLanguage(const std::string& code);
    static void LoadLanguage(const std::string& code, LangTable table);
    // Reads the current language's table again without firing the signal.
    static void RefreshDictionary();

    // The text of `id`, or `id` itself when the table lacks it. Without values its blocks stay
    // as they stand; with values (even none in them) each block is filled in.
    static std::string Translate(const std::string& id);
    static std::string Translate(const std::string& id, const LangValues& values);
    // The key's text with its own values, and the additional ones over them (they win).
    static std::string Translate(const LangKey& key);
    static std::string Translate(const LangKey& key, const LangValues& additionalValues);

    // The table's text as it stands, or `id`; loads nothing.
    static std::string GetRaw(const std::string& id);
    // What a "key" block inserts for `value`: a key or a "#" text translated with `values`,
    // anything else in its text form.
    static std::string GetValue(const LangValue& value, const LangValues* values = nullptr);
    // The text replacing one block (without its bars); an unknown parser keeps the block and bars.
    static std::string ParseBlock(const std::string& block, const LangValues& values);

    // The first parser of a name stays.
    static void RegisterParser(std::unique_ptr<ILangBlockParser> parser);
    static void RegisterDefaultParsers();

    // Back to "en", no table, no parsers, no listeners (tests).
    static void Reset();

private:
    static std::string Fill(const std::string& id, const std::string& text, const LangValues& values);
    static void EnsureLoaded();
    static LangTable ReadTable(const std::string& code);
};

}  // namespace VardixGames::Lang
