#pragma once
// What the records' lookups read from the running game: the profile's language, the stars it
// holds per level and the feature flags. The profile and the flags install their sources at
// start-up; until then the language is "en", no level has stars and no flag is set. Tests install their own
// and Reset afterwards.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"

namespace Scheme {

class SchemeContext {
public:
    using LanguageSource = Engine::Delegate<std::string()>;
    using FlagSource = Engine::Delegate<bool(std::string_view)>;
    using StarsSource = Engine::Delegate<std::int32_t(std::int32_t)>;

    static std::string Language();
    static bool IsFlagSet(std::string_view flag);
    static std::int32_t LevelStars(std::int32_t level);

    static void SetLanguageSource(LanguageSource source);
    static void SetFlagSource(FlagSource source);
    static void SetStarsSource(StarsSource source);
    static void Reset();

    // The per-language member pairs: "ru" takes the Russian member, every other language the
    // English one; a language other than "ru" and "en" first logs `missing` and the language.
    template <typename T>
    static const T& ByLanguage(const T& ru, const T& en, std::string_view missing) {
        std::string language = Language();
        if (language == "ru") {
            return ru;
        }
        if (language != "en") {
            Engine::Log::Error(std::string(missing) + language);
        }
        return en;
    }
};

}  // namespace Scheme
