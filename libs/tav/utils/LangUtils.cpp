#include "libs/tav/utils/LangUtils.h"

#include <array>
#include <utility>

#include "engine/app/SystemInfo.h"

namespace Tav {

std::string LangUtils::GetLanguageIsoCode() {
    return LanguageIsoCodeOf(Engine::SystemInfo::SystemLanguage());
}

std::string LangUtils::LanguageIsoCodeOf(std::string_view systemLanguage) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> codes{{
        {"Belarusian", "by"},
        {"French", "fr"},
        {"German", "de"},
        {"Indonesian", "in"},
        {"Italian", "it"},
        {"Japanese", "jp"},
        {"Korean", "ko"},
        {"Polish", "pl"},
        {"Portuguese", "pt"},
        {"Russian", "ru"},
        {"Spanish", "es"},
        {"Ukrainian", "ua"},
    }};
    for (const auto& [name, code] : codes)
        if (name == systemLanguage)
            return std::string(code);
    return "en";
}

}  // namespace Tav
