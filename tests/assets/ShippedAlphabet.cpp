#include "tests/assets/ShippedAlphabet.h"

#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "tests/assets/AssetFiles.h"

ShippedAlphabet ShippedAlphabet::Load(const std::string& folder) {
    ShippedAlphabet alphabet;
    alphabet.folder = folder;
    const auto json = AssetFiles::LoadJson("Configs/Dictionary/" + folder + "/alphabet");
    if (!json.is_object())
        return alphabet;
    for (char32_t c : Engine::Utf8::Decode(json.value("vowels", "")))
        alphabet.vowels.insert(c);
    for (const auto& letter : json.value("letters", nlohmann::ordered_json::array())) {
        const std::u32string text = Engine::Utf8::Decode(letter.value("letter", ""));
        if (text.size() == 1 && text[0] != U'*')
            alphabet.scores[text[0]] = letter.value("score", 0);
    }
    return alphabet;
}

double ShippedAlphabet::MeanCardScore() const {
    long long points = 0;
    long long letters = 0;
    for (const std::string& word : Words("commonDictionary")) {
        for (char32_t c : Engine::Utf8::Decode(word)) {
            const auto found = scores.find(c);
            points += found == scores.end() ? 0 : found->second;
            ++letters;
        }
    }
    return letters == 0 ? 0 : static_cast<double>(points) / static_cast<double>(letters);
}

std::vector<std::string> ShippedAlphabet::Words(const std::string& list) const {
    const std::string text =
        AssetFiles::ReadText(AssetFiles::Root() / "Configs" / "Dictionary" / folder / (list + ".txt"));
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}
