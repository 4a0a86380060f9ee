/*
 * Loads the glossary from a JSON file into one table per language, checking its whole shape up
 * front so that lookups afterwards are plain map searches that cannot fail on bad data.
 */
#include "tools/devserver/WordDefinitions.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace DevTools {

WordDefinitions WordDefinitions::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    // Parsing without exceptions turns malformed text into a non-object, so the error below can
    // name the file.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object())
        throw std::runtime_error(file.string() + " is not a JSON object");
    WordDefinitions definitions;
    for (const auto& [language, words] : root.items()) {
        if (!words.is_object())
            throw std::runtime_error(file.string() + ": \"" + language + "\" is not an object of words");
        // Creates the table even for a language with no words.
        auto& table = definitions.languages_[language];
        for (const auto& [word, definition] : words.items()) {
            if (!definition.is_string())
                throw std::runtime_error(file.string() + ": the definition of \"" + word +
                                         "\" is not a string");
            table[word] = definition.get<std::string>();
        }
    }
    return definitions;
}

// The match is exact, with no change of case; an unknown language and an unknown word both give
// nullopt.
std::optional<std::string> WordDefinitions::Find(const std::string& language, const std::string& word) const {
    auto table = languages_.find(language);
    if (table == languages_.end())
        return std::nullopt;
    auto found = table->second.find(word);
    if (found == table->second.end())
        return std::nullopt;
    return found->second;
}

std::size_t WordDefinitions::Count(const std::string& language) const {
    auto table = languages_.find(language);
    return table == languages_.end() ? 0 : table->second.size();
}

}  // namespace DevTools
