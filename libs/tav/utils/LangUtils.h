#pragma once
// The game's two-letter code of the device's system language, from which the language choice
// starts. The codes are the game's own: several differ from ISO 639-1 ("ua", "by", "jp", "in").

#include <string>
#include <string_view>

namespace Tav {

class LangUtils {
public:
    LangUtils() = delete;

    static std::string GetLanguageIsoCode();
    // The code for an English language name as the system reports it ("Ukrainian"); "en" for
    // any language without one.
    static std::string LanguageIsoCodeOf(std::string_view systemLanguage);
};

}  // namespace Tav
