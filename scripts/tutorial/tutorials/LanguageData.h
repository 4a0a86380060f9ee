#pragma once
// The fourth level tutorial's letters per language: the first record of the profile's language,
// or an empty record (no language, zero letters) for any other.

#include <string>
#include <vector>

namespace Game {

class LanguageData {
public:
    struct Data {
        std::string language;
        char16_t letter1 = 0;
        char16_t letter2 = 0;
        char16_t letter3 = 0;
    };

    std::vector<Data> dataList{{"ru", u'С', u'Ы', u'Н'}, {"en", u'E', u'G', u'G'}};

    Data GetData() const;
};

}  // namespace Game
