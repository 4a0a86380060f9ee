#include "libs/lang/Lang.h"

#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "libs/core/MergeUtils.h"
#include "libs/core/StringUtils.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"
#include "libs/lang/CountdownParser.h"
#include "libs/lang/LangEnPluralParser.h"
#include "libs/lang/LangKeyParser.h"
#include "libs/lang/LangRuInclineParser.h"
#include "libs/lang/LangRuPluralParser.h"

namespace VardixGames::Lang {
namespace {

std::string code = "en";
std::optional<LangTable> table;
std::map<std::string, std::unique_ptr<ILangBlockParser>, std::less<>> parsers;

// A "key" block whose text leads back to itself would fill blocks for ever; shipped texts nest
// two or three deep.
constexpr int MaxNesting = 16;
int nesting = 0;

struct NestingGuard {
    NestingGuard() { ++nesting; }
    ~NestingGuard() { --nesting; }
};

}  // namespace

Core::Signal<>& Lang::onLanguageChanged = *new Core::Signal<>;

const std::string& Lang::GetCode() {
    return code;
}

void Lang::LoadLanguage(const std::string& newCode) {
    code = newCode;
    table = ReadTable(code);
    onLanguageChanged.Fire();
}

void Lang::LoadLanguage(const std::string& newCode, LangTable newTable) {
    code = newCode;
    table = std::move(newTable);
    onLanguageChanged.Fire();
}

void Lang::RefreshDictionary() {
    table = ReadTable(code);
}

LangTable Lang::ReadTable(const std::string& languageCode) {
    const std::string path = "Lang/" + languageCode;
    try {
        if (std::optional<LangTable> loaded = Json::JsonUtils::LoadResource<LangTable>(path))
            return std::move(*loaded);
        Engine::Log::Error("[Lang] No language table " + path + "; texts show their keys");
    } catch (const Json::JsonError& error) {
        Engine::Log::Error("[Lang] Language table " + path + " cannot be read (" + error.what() +
                           "); texts show their keys");
    }
    return {};
}

void Lang::EnsureLoaded() {
    if (table)
        return;
    RegisterDefaultParsers();
    LoadLanguage(code);
}

std::string Lang::Translate(const std::string& id) {
    EnsureLoaded();
    return GetRaw(id);
}

std::string Lang::Translate(const std::string& id, const LangValues& values) {
    EnsureLoaded();
    return Fill(id, GetRaw(id), values);
}

std::string Lang::Translate(const LangKey& key) {
    return Translate(key.id, *key.values);
}

std::string Lang::Translate(const LangKey& key, const LangValues& additionalValues) {
    return Translate(key.id, Core::MergeUtils::Merge(*key.values, additionalValues));
}

std::string Lang::Fill(const std::string& id, const std::string& text, const LangValues& values) {
    if (nesting >= MaxNesting) {
        Engine::Log::Error("[Lang] Blocks of " + id + " nest too deep; left unfilled");
        return text;
    }
    NestingGuard guard;
    std::vector<std::string> pieces = Core::StringUtils::Split(text, "|");
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        result += i % 2 == 1 ? ParseBlock(pieces[i], values) : pieces[i];
    return result;
}

std::string Lang::GetRaw(const std::string& id) {
    if (table) {
        if (const std::string* text = table->find(id))
            return *text;
    }
    return id;
}

std::string Lang::GetValue(const LangValue& value, const LangValues* values) {
    if (const LangKey* key = value.Key())
        return values ? Translate(*key, *values) : Translate(*key);
    std::string text = value.ToText();
    if (text.starts_with('#'))
        return values ? Translate(text, *values) : Translate(text);
    return text;
}

std::string Lang::ParseBlock(const std::string& block, const LangValues& values) {
    std::vector<std::string> parts = Core::StringUtils::Split(block, ":");
    auto parser = parsers.find(parts.front());
    if (parser == parsers.end())
        return "|" + block + "|";
    return parser->second->ParseBlock(block, parts, values);
}

void Lang::RegisterParser(std::unique_ptr<ILangBlockParser> parser) {
    if (!parser)
        return;
    std::string name = parser->GetName();
    parsers.try_emplace(std::move(name), std::move(parser));
}

void Lang::RegisterDefaultParsers() {
    RegisterParser(std::make_unique<LangKeyParser>());
    RegisterParser(std::make_unique<LangRuInclineParser>());
    RegisterParser(std::make_unique<LangRuPluralParser>());
    RegisterParser(std::make_unique<LangEnPluralParser>());
    RegisterParser(std::make_unique<CountdownParser>());
}

void Lang::Reset() {
    code = "en";
    table.reset();
    parsers.clear();
    onLanguageChanged.RemoveAll();
}

}  // namespace VardixGames::Lang
