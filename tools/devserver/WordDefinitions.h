#pragma once
// The development server's glossary: a small file of word definitions per server language
// ("eng", "rus"), each word as the game sends it (upper case).

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace DevTools {

class WordDefinitions {
public:
    // {"eng": {"WORD": "definition", ...}, "rus": {...}}; throws on a file that is not of that form.
    static WordDefinitions Load(const std::filesystem::path& file);

    std::optional<std::string> Find(const std::string& language, const std::string& word) const;
    std::size_t Count(const std::string& language) const;

private:
    std::map<std::string, std::map<std::string, std::string>> languages_;
};

}  // namespace DevTools
